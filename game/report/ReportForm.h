#pragma once
// The fields of one report in the order they are added, and their body as a form post encodes
// it (application/x-www-form-urlencoded, engine/codec/UrlEncode.h). Plain code.
#include <string>
#include <utility>
#include <vector>

namespace game {

class ReportForm {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    void AddField(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }
    // Adds the field only when `value` is not empty.
    void AddFieldIfAny(std::string name, std::string value) {
        if (!value.empty()) AddField(std::move(name), std::move(value));
    }

    const Fields& fields() const { return fields_; }
    // "name=value&..." with both sides form-encoded.
    std::string Encode() const;

  private:
    Fields fields_;
};

}  // namespace game
