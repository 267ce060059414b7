/*
 * Turns the lists of cleaned elements from both writing and parsing into log errors, so lost
 * characters leave a trace without failing either call.
 */
#include "game/shell/XmlHelper.h"

#include "engine/core/Debugger.h"

namespace game {

void XmlHelper::ReportCleaned(const std::vector<std::string>& elements) {
    for (const std::string& element : elements)
        engine::Debugger::LogError("XML: element " + element +
                                   ": control characters an XML document cannot carry were "
                                   "removed");
}

}  // namespace game
