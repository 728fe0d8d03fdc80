/*
 * Writes a record by passing the writer itself to the record's XmlFields as the visitor, so each
 * field call appends one child element. WriteValue then recurses through nested records and list
 * items until it reaches scalars, which become element text.
 */
#pragma once
// Writes the fields of a record (see XmlRecord.h) as child elements of an XML node.

#include <cstdint>
#include <string>
#include <type_traits>

#include <pugixml.hpp>

#include "ui/XmlRecord.h"
#include "ui/XmlValueText.h"

namespace game {

class XmlRecordWriter {
public:
    explicit XmlRecordWriter(pugi::xml_node parent) : m_parent(parent) {}

    template <class V>
    void operator()(const char* name, const V& value) {
        WriteValue(m_parent.append_child(name), value);
    }

    template <class V>
    static void WriteValue(pugi::xml_node node, const V& value) {
        if constexpr (XmlRecord<V>) {
            XmlRecordWriter fields(node);
            V::XmlFields(value, fields);
        } else if constexpr (IsXmlVector<V>::value) {
            using Item = typename V::value_type;
            // The field's element wraps its items: a list {3, 5} gives two "int" children, and an
            // empty list leaves the element without children.
            for (const Item& item : value) WriteValue(node.append_child(std::string(XmlItemName<Item>()).c_str()), item);
        } else {
            const std::string text = ScalarText(value);
            // An empty string still has its element, just without text, so reading it back yields
            // an empty string instead of keeping the old value.
            if (!text.empty()) node.text().set(text.c_str());
        }
    }

private:
    template <class V>
    static std::string ScalarText(const V& value) {
        if constexpr (std::is_same_v<V, bool> || std::is_floating_point_v<V> || std::is_same_v<V, std::string>) {
            return XmlValueText::ToText(value);
        } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
            // Widening picks the 64-bit overload, so an int8_t of 65 is written as "65" and not as
            // a character.
            return XmlValueText::ToText(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<V>) {
            return XmlValueText::ToText(static_cast<std::uint64_t>(value));
        } else {
            static_assert(sizeof(V) == 0, "no XML form for this field type");
        }
    }

    pugi::xml_node m_parent;
};

}  // namespace game
