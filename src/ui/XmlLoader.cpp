/*
 * Turns records into XML bytes and back, and moves the text to and from files and resources. For
 * saving, StartDocument supplies the root that the fields are written under, WriteDocument
 * flattens the tree, and CreateXML puts the text on disk. For loading, the text is read whole,
 * passed through ValidUtf8 and given to ParseDocument, which returns a null node when the text
 * does not fit. The nodes handed out belong to the caller's document, which must outlive them.
 */
#include "ui/XmlLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "text/Utf.h"

namespace game {

namespace {

constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

class ByteWriter : public pugi::xml_writer {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : m_out(out) {}
    void write(const void* data, size_t size) override {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // Appends, because pugixml may deliver one document in several chunks.
        m_out.insert(m_out.end(), bytes, bytes + size);
    }

private:
    std::vector<std::uint8_t>& m_out;
};

// The round trip through UTF-16 is what replaces ill-formed sequences; well-formed text comes back
// unchanged.
std::string ValidUtf8(std::string_view bytes) { return text::Utf16ToUtf8(text::Utf8ToUtf16(bytes)); }

}  // namespace

void XmlLoader::Info(engine::Log* log, std::string line) {
    if (log != nullptr) log->Info(std::move(line));
}

void XmlLoader::Warn(engine::Log* log, std::string line) {
    if (log != nullptr) log->Warning(std::move(line));
}

std::optional<std::string> XmlLoader::ReadExistingFile(const std::string& path, engine::Log* log) {
    std::error_code error;
    // The error_code overload reports a failed lookup as "not a file" instead of throwing. A
    // missing file is logged as information, an existing one that will not open as a warning.
    if (!std::filesystem::is_regular_file(path, error)) {
        Info(log, path + " not found");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Warn(log, path + " cannot be read");
        return std::nullopt;
    }
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Info(log, "File Read");
    return content;
}

std::optional<std::string> XmlLoader::ReadResource(const engine::Resources& resources, const std::string& path,
                                                   engine::Log* log) {
    std::optional<std::string> content = resources.LoadText(path);
    if (!content) {
        Warn(log, path + " not found");
        return std::nullopt;
    }
    Info(log, "File Read");
    return content;
}

bool XmlLoader::CreateXML(std::string_view text, const std::string& fileName, engine::Log* log) {
    std::error_code error;
    std::filesystem::remove(fileName, error);
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    // Checked after close, since buffered bytes may fail only when flushed. A failed open ends up
    // here as well.
    if (!file) {
        Warn(log, fileName + " cannot be written");
        return false;
    }
    Info(log, "File written.");
    return true;
}

std::string XmlLoader::UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes) {
    return ValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> XmlLoader::StringToUTF8ByteArray(std::string_view text) {
    const std::string valid = ValidUtf8(text);
    return std::vector<std::uint8_t>(valid.begin(), valid.end());
}

pugi::xml_node XmlLoader::StartDocument(pugi::xml_document& document, std::string_view rootName) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // Copied into a std::string because pugixml needs a terminated name, which a string_view does
    // not promise.
    pugi::xml_node root = document.append_child(std::string(rootName).c_str());
    root.append_attribute("xmlns:xsi") = kSchemaInstanceNamespace;
    root.append_attribute("xmlns:xsd") = kSchemaNamespace;
    return root;
}

std::vector<std::uint8_t> XmlLoader::WriteDocument(const pugi::xml_document& document) {
    std::vector<std::uint8_t> bytes;
    ByteWriter writer(bytes);
    // Raw format adds no indentation or line breaks. The no-declaration flag only suppresses
    // pugixml's default declaration; the one StartDocument added is still written.
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return bytes;
}

pugi::xml_node XmlLoader::ParseDocument(pugi::xml_document& document, const std::vector<std::uint8_t>& bytes,
                                        std::string_view rootName) {
    // The extra flag keeps text made only of whitespace when it is an element's sole content, so a
    // field holding a single space does not read back as empty.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
    if (!result) return {};
    // Exactly one root element, of the record's name.
    pugi::xml_node root;
    for (pugi::xml_node child : document.children()) {
        if (child.type() != pugi::node_element) continue;
        // pugixml accepts several top-level elements, so a second one has to be rejected here.
        if (root) return {};
        root = child;
    }
    if (!root || rootName != root.name()) return {};
    return root;
}

}  // namespace game
