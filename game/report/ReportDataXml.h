#pragma once
// The stored XML form of the report queue: <ArrayOfReportData> with one <ReportData> per
// entry, its fields in order; the form body as Base64 text, as a reflective serialiser writes
// a byte array.
#include <string_view>

#include "game/report/ReportData.h"
#include "game/shell/XmlHelper.h"

namespace game {

template <>
struct XmlMapping<ReportData> {
    static constexpr std::string_view Name = "ReportData";
    static ReportData New() { return {}; }
    static void Write(engine::XmlOut& element, const ReportData& value);
    // Throws engine::XmlError for a field of the wrong type (the form not Base64, ...).
    static void Read(const engine::XmlNode& element, ReportData& value);
};

}  // namespace game
