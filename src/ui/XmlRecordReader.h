#pragma once
// Reads the fields of a record (see XmlRecord.h) from the child elements of an
// XML node, as the standard XML serialiser does: fields without an element keep
// their value, elements of no field are ignored.  A field whose text is not a
// value of its type (or out of its range) marks the read as failed.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <pugixml.hpp>

#include "ui/XmlRecord.h"
#include "ui/XmlValueText.h"

namespace game {

class XmlRecordReader {
public:
    explicit XmlRecordReader(pugi::xml_node parent) : m_parent(parent) {}

    bool ok() const { return m_ok; }

    template <class V>
    void operator()(const char* name, V& value) {
        const pugi::xml_node node = m_parent.child(name);
        if (node && !ReadValue(node, value)) m_ok = false;
    }

    template <class V>
    static bool ReadValue(pugi::xml_node node, V& value) {
        if constexpr (XmlRecord<V>) {
            XmlRecordReader fields(node);
            V::XmlFields(value, fields);
            return fields.ok();
        } else if constexpr (IsXmlVector<V>::value) {
            using Item = typename V::value_type;
            V items;
            const std::string itemName(XmlItemName<Item>());
            for (pugi::xml_node child : node.children(itemName.c_str())) {
                Item item{};
                if (!ReadValue(child, item)) return false;
                items.push_back(std::move(item));
            }
            value = std::move(items);
            return true;
        } else {
            return ReadScalar(node.text().get(), value);
        }
    }

private:
    template <class V>
    static bool ReadScalar(const char* text, V& value) {
        if constexpr (std::is_same_v<V, bool> || std::is_floating_point_v<V> || std::is_same_v<V, std::string>) {
            return XmlValueText::FromText(text, value);
        } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
            std::int64_t wide = 0;
            if (!XmlValueText::FromText(text, wide)) return false;
            if (wide < std::numeric_limits<V>::min() || wide > std::numeric_limits<V>::max()) return false;
            value = static_cast<V>(wide);
            return true;
        } else if constexpr (std::is_integral_v<V>) {
            std::uint64_t wide = 0;
            if (!XmlValueText::FromText(text, wide)) return false;
            if (wide > std::numeric_limits<V>::max()) return false;
            value = static_cast<V>(wide);
            return true;
        } else {
            static_assert(sizeof(V) == 0, "no XML form for this field type");
        }
    }

    pugi::xml_node m_parent;
    bool m_ok = true;
};

}  // namespace game
