/*
 * Turns the collected fields into the body text of a form post.
 */
#include "game/report/ReportForm.h"

#include "engine/codec/UrlEncode.h"

namespace game {

std::string ReportForm::Encode() const {
    return engine::FormEncode(fields_);
}

}  // namespace game
