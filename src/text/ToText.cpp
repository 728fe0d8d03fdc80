/*
 * Turns numbers and bools into text: reals go through NumberFormatter with an empty spec, a
 * missing result becoming an empty string, while integers use std::to_string.
 */
#include "text/ToText.h"

#include "text/NumberFormatter.h"

namespace text {

std::string ToString(float value) { return NumberFormatter::Format(NumberFormatter::Value::Single(value), {}).value_or(""); }

std::string ToString(double value) { return NumberFormatter::Format(NumberFormatter::Value::Double(value), {}).value_or(""); }

std::string ToString(bool value) { return value ? "True" : "False"; }

std::string ToString(std::int64_t value) { return std::to_string(value); }

std::string ToString(std::uint64_t value) { return std::to_string(value); }

}  // namespace text
