#pragma once

// The two chambers of the pyramid, each with its own cut-out sheet.
enum class ChamberKind { King, Queen };
