/*
 * Maps one queued report to and from its XML element. Write and Read must agree on the field names
 * and on the Base64 step for the form, or a stored queue no longer loads as it was saved.
 */
#include "game/report/ReportDataXml.h"

#include "engine/codec/Base64.h"
#include "game/shell/XmlFields.h"

namespace game {

void XmlMapping<ReportData>::Write(engine::XmlOut& element, const ReportData& value) {
    WriteField(element, "table", value.table);
    WriteField(element, "key", value.key);
    // The form "a=1" is stored as "YT0x"; the other fields are written as they are.
    WriteField(element, "form", engine::Base64Encode(value.form));
    WriteField(element, "guid", value.guid);
    WriteField(element, "retryCount", value.retryCount);
    WriteField(element, "retryMaxCount", value.retryMaxCount);
    WriteField(element, "PostTime", value.PostTime);
}

void XmlMapping<ReportData>::Read(const engine::XmlNode& element, ReportData& value) {
    // Fields are matched by name, so their order does not matter. An unknown element is skipped,
    // and a missing one leaves the member as the caller passed it in.
    for (const engine::XmlNode& child : element.Children()) {
        const std::string_view name = child.Name();
        if (name == "table") {
            ReadField(child, value.table);
        } else if (name == "key") {
            ReadField(child, value.key);
        } else if (name == "form") {
            std::string text;
            ReadField(child, text);
            auto bytes = engine::Base64Decode(text);
            // Thrown rather than skipped, so a damaged body is not taken for an empty form.
            if (!bytes) throw engine::XmlError("<form> is not Base64");
            value.form.assign(bytes->begin(), bytes->end());
        } else if (name == "guid") {
            ReadField(child, value.guid);
        } else if (name == "retryCount") {
            ReadField(child, value.retryCount);
        } else if (name == "retryMaxCount") {
            ReadField(child, value.retryMaxCount);
        } else if (name == "PostTime") {
            ReadField(child, value.PostTime);
        }
    }
}

}  // namespace game
