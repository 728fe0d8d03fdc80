/*
 * Appends a type-erased argument to a string by switching on its kind; only the number branch
 * reads the spec, so only there can a spec be refused.
 */
#include "text/FormatArg.h"

namespace text {

bool FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    switch (m_kind) {
        case Kind::Bool:
            out += m_bool ? "True" : "False";
            return true;
        case Kind::Character:
            out += m_char;
            return true;
        case Kind::Text:
            out += m_text;
            return true;
        case Kind::Number:
            return NumberFormatter::AppendTo(out, m_number, spec);
    }
    return false;
}

}  // namespace text
