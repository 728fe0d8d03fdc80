#pragma once
// What a record type provides to be stored as XML by XmlLoader: the name of its
// element and one function that hands each public field, by name, to a visitor.
// The same function serves writing (Self = const T) and reading (Self = T):
//
//   struct SaveData {
//       static constexpr std::string_view XmlName = "SaveData";
//       int m_Level = 0;
//       std::string m_Name;
//       std::vector<int> m_Heroes;
//       template <class Self, class Visitor>
//       static void XmlFields(Self& self, Visitor& field) {
//           field("m_Level", self.m_Level);
//           field("m_Name", self.m_Name);
//           field("m_Heroes", self.m_Heroes);
//       }
//   };
//
// Field types: bool, the integer types, float, double, std::string, records,
// and std::vector of any of these (items named as the serialiser names them:
// "int", "string", ..., or the record's XmlName).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

template <class T>
concept XmlRecord = requires {
    { T::XmlName } -> std::convertible_to<std::string_view>;
};

template <class T>
struct IsXmlVector : std::false_type {};
template <class T, class A>
struct IsXmlVector<std::vector<T, A>> : std::true_type {};

// The element name of one item of a list field.
template <class T>
constexpr std::string_view XmlItemName() {
    if constexpr (XmlRecord<T>) return T::XmlName;
    else if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::int8_t>) return "byte";
    else if constexpr (std::is_same_v<T, std::uint8_t>) return "unsignedByte";
    else if constexpr (std::is_same_v<T, std::int16_t>) return "short";
    else if constexpr (std::is_same_v<T, std::uint16_t>) return "unsignedShort";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<T, std::uint32_t>) return "unsignedInt";
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) return "long";
    else if constexpr (std::is_integral_v<T>) return "unsignedLong";
    else static_assert(sizeof(T) == 0, "no XML form for this field type");
}

}  // namespace game
