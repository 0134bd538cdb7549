#pragma once

// The two ways of computing the pyramid's face height and total height.
enum class CalculationMethod { Warin, Common };
