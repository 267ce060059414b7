#pragma once
// Names for an enum's values in layout files: specialise with
//   template <> struct engine::EnumNames<MyEnum> {
//       static constexpr std::string_view names[] = {"A", "B"};   // values 0, 1, ...
//   };
// Kept apart from FieldTable.h so that a component's header can name its enum's values
// without parsing the field codecs.
#include <string_view>

namespace engine {

template <class E>
struct EnumNames;

}  // namespace engine
