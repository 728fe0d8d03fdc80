#pragma once
// Stores a plain record (see XmlRecord.h) as XML text and reads it back, from a
// file, from a text asset or from memory.  The form is the XML serialiser's:
//   <?xml version="1.0" encoding="utf-8"?><SaveData xmlns:xsi="..." xmlns:xsd="...">
//   <m_Level>3</m_Level>...</SaveData>
// Reading builds a fresh record from the text and replaces the caller's record
// only when the whole text was read: a missing file or asset, text that is not
// XML, a root element of another record type, or a field that is not a value of
// its type leave the record as it was and make the call return false (with a
// log line when a log is given).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Component.h"
#include "ui/XmlRecord.h"
#include "ui/XmlRecordReader.h"
#include "ui/XmlRecordWriter.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace game {

class XmlLoader : public engine::Component {
public:
    // Set with the scene; no operation reads them.
    std::string _FileLocation;
    std::string _FileName;

    // Reads the file and replaces the record with the one it holds.  A missing
    // file logs "<path> not found".
    template <XmlRecord T>
    static bool LoadXMLFromDirectory(T& record, const std::string& path, engine::Log* log = nullptr) {
        std::optional<std::string> content = ReadExistingFile(path, log);
        return content && StoreRead(record, DeserializeObject<T>(*content), path, log);
    }

    // Reads the text asset and replaces the record with the one it holds.
    template <XmlRecord T>
    static bool LoadXMLFromResource(T& record, const engine::Resources& resources, const std::string& resourcePath,
                                    engine::Log* log = nullptr) {
        std::optional<std::string> content = ReadResource(resources, resourcePath, log);
        return content && StoreRead(record, DeserializeObject<T>(*content), resourcePath, log);
    }

    // Writes the record's XML text to the file, replacing it.
    template <XmlRecord T>
    static bool SaveXMLFile(const T& record, const std::string& path, engine::Log* log = nullptr) {
        return CreateXML(SerializeObject(record), path, log);
    }

    template <XmlRecord T>
    static std::string ClassToXMLString(const T& record) {
        return SerializeObject(record);
    }

    template <XmlRecord T>
    static bool XMLStringToClass(T& record, std::string_view xml) {
        std::optional<T> read = DeserializeObject<T>(xml);
        if (!read) return false;
        record = std::move(*read);
        return true;
    }

    template <XmlRecord T>
    static std::string SerializeObject(const T& object) {
        pugi::xml_document document;
        pugi::xml_node root = StartDocument(document, T::XmlName);
        XmlRecordWriter fields(root);
        T::XmlFields(object, fields);
        return UTF8ByteArrayToString(WriteDocument(document));
    }

    template <XmlRecord T>
    static std::optional<T> DeserializeObject(std::string_view xml) {
        pugi::xml_document document;
        const std::vector<std::uint8_t> bytes = StringToUTF8ByteArray(xml);
        pugi::xml_node root = ParseDocument(document, bytes, T::XmlName);
        if (!root) return std::nullopt;
        T object{};
        XmlRecordReader fields(root);
        T::XmlFields(object, fields);
        if (!fields.ok()) return std::nullopt;
        return object;
    }

    // Writes the text as a new file (an older file of that name is removed first)
    // and logs "File written.".  False, logged, when the file cannot be written.
    static bool CreateXML(std::string_view text, const std::string& fileName, engine::Log* log = nullptr);

    // UTF-8 bytes to text and back; ill-formed sequences become U+FFFD.
    static std::string UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text);

private:
    static std::optional<std::string> ReadExistingFile(const std::string& path, engine::Log* log);
    static std::optional<std::string> ReadResource(const engine::Resources& resources, const std::string& path,
                                                   engine::Log* log);
    template <class T>
    static bool StoreRead(T& record, std::optional<T> read, const std::string& source, engine::Log* log) {
        if (!read) {
            Warn(log, source + " does not hold a readable record");
            return false;
        }
        record = std::move(*read);
        Info(log, "load save data");
        return true;
    }
    static pugi::xml_node StartDocument(pugi::xml_document& document, std::string_view rootName);
    static std::vector<std::uint8_t> WriteDocument(const pugi::xml_document& document);
    // The root element when the bytes are XML whose root has that name; else null.
    static pugi::xml_node ParseDocument(pugi::xml_document& document, const std::vector<std::uint8_t>& bytes,
                                        std::string_view rootName);
    static void Info(engine::Log* log, std::string line);
    static void Warn(engine::Log* log, std::string line);
};

}  // namespace game
