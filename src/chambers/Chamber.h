#pragma once

// The two chambers of the pyramid, each with its own sheet: the king's
// sheet `Form8` and the queen's sheet `Form9`.
enum class Chamber { King, Queen };
