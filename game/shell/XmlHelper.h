#pragma once
// Typed XML documents of stored values, in the shape of a reflective XML serialiser (see
// engine/codec/XmlWriter.h): the root is named after the type, one child element per field in
// field order, absent values left out. A type T is storable when XmlMapping<T> is specialised:
//
//   template <> struct XmlMapping<R> {
//       static constexpr std::string_view Name = "R";            // root / item element name
//       static R New();                                          // what a missing field reads as
//       static void Write(engine::XmlOut& element, const R& value);   // the child elements
//       static void Read(const engine::XmlNode& element, R& value);   // throws engine::XmlError
//   };
//
// Text ("string" root, escaped content), GameData and lists of any storable record ("ArrayOf"
// + the record's name, one item element per entry) are provided here and in GameDataXml.h.
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/XmlDocument.h"
#include "engine/codec/XmlError.h"
#include "engine/codec/XmlWriter.h"

namespace game {

template <class T>
struct XmlMapping;

template <>
struct XmlMapping<std::string> {
    static constexpr std::string_view Name = "string";
    static std::string New() { return {}; }
    static void Write(engine::XmlOut& element, const std::string& value) { element.SetText(value); }
    static void Read(const engine::XmlNode& element, std::string& value) { value = element.Text(); }
};

template <class R>
struct XmlMapping<std::vector<R>> {
    static std::string RootName() { return "ArrayOf" + std::string(XmlMapping<R>::Name); }
    static std::vector<R> New() { return {}; }
    static void Write(engine::XmlOut& element, const std::vector<R>& value) {
        for (const R& item : value) {
            engine::XmlOut child = element.Child(XmlMapping<R>::Name);
            XmlMapping<R>::Write(child, item);
        }
    }
    static void Read(const engine::XmlNode& element, std::vector<R>& value) {
        for (const engine::XmlNode& child : element.Children()) {
            if (child.Name() != XmlMapping<R>::Name) continue;
            R item = XmlMapping<R>::New();
            XmlMapping<R>::Read(child, item);
            value.push_back(std::move(item));
        }
    }
};

struct XmlHelper {
    template <class T>
    static std::string RootName() {
        if constexpr (requires { XmlMapping<T>::RootName(); }) {
            return XmlMapping<T>::RootName();
        } else {
            return std::string(XmlMapping<T>::Name);
        }
    }

    // The whole document: byte-order mark, declaration, root element.
    template <class T>
    static std::string SerializeObjectToString(const T& value) {
        engine::XmlWriter writer(RootName<T>());
        engine::XmlOut root = writer.Root();
        XmlMapping<T>::Write(root, value);
        ReportCleaned(writer.Cleaned());
        return writer.ToString();
    }

    // Throws engine::XmlError when `text` is not a document of type T (wrong root, a value
    // of the wrong type).
    template <class T>
    static T DeserializeStringToObject(std::string_view text) {
        engine::XmlDocument doc = engine::XmlDocument::Parse(text);
        ReportCleaned(doc.Cleaned());
        engine::XmlNode root = doc.Root();
        if (root.Name() != RootName<T>())
            throw engine::XmlError("the root element is <" + std::string(root.Name()) + ">, not <" +
                                   RootName<T>() + ">");
        T value = XmlMapping<T>::New();
        XmlMapping<T>::Read(root, value);
        return value;
    }

    // One error line per element that lost characters an XML document cannot carry.
    static void ReportCleaned(const std::vector<std::string>& elements);

    // Plain UTF-8 conversions: the bytes are the text; a byte-order mark is kept as it is.
    static std::string StringToUTF8Bytes(std::string_view text) { return std::string(text); }
    static std::string UTF8BytesToString(std::string_view bytes) { return std::string(bytes); }
};

}  // namespace game
