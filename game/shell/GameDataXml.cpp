/*
 * Turns the player record into XML and back, using one field list per stored type for both
 * directions. WriteAll and ReadAll walk that list through VisitFields and hand each field to the
 * WriteField or ReadField overload for its type. Seed pairs and achievement entries nest by coming
 * back to the same two functions, directly or through XmlMapping. Writing leaves out later
 * additions that are still empty or off, and reading leaves a field without an element at the
 * value it came with, so the two rules have to match.
 */
#include "game/shell/GameDataXml.h"

#include <type_traits>

#include "engine/codec/XmlError.h"
#include "engine/core/Debugger.h"
#include "game/shell/XmlFields.h"

namespace game {

// Declared ahead of WriteAll and ReadAll, which choose among these by field type. The definitions
// stand below those templates because they lead back into them.
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::vector<AchieveCompleteInfo>& value);
void ReadField(const engine::XmlNode& element, std::vector<AchieveCompleteInfo>& value);
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::optional<SeedPair>& value);
void ReadField(const engine::XmlNode& element, std::optional<SeedPair>& value);
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<SeedPair>& value);
void ReadField(const engine::XmlNode& element, std::vector<SeedPair>& value);

namespace {

// Every stored field of the record, in stored order.
template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, GameData>
void VisitFields(Record& d, Visit&& v) {
    // The quoted name is the stored element name and is matched exactly on reading. Renaming one
    // makes every record already stored fall back to the default for that field. A const record
    // gives the visitor read-only fields for writing, a mutable one gives fields to fill.
    v("DataId", d.DataId);
    v("PlayerChip", d.PlayerChip);
    v("PlayerLevel", d.PlayerLevel);
    v("PlayerExp", d.PlayerExp);
    v("DayVideoCount", d.DayVideoCount);
    v("LastFreeBonus", d.LastFreeBonus);
    v("LaunchCount", d.LaunchCount);
    v("Language", d.Language);
    v("IsSoundOpen", d.IsSoundOpen);
    v("IsMusicOpen", d.IsMusicOpen);
    v("PlayerGift", d.PlayerGift);
    v("PlayerRunGift", d.PlayerRunGift);
    v("Country", d.Country);
    v("GroupId", d.GroupId);
    v("TimeZoneFixed", d.TimeZoneFixed);
    v("BaseUtcOffset", d.BaseUtcOffset);
    v("Referrer", d.Referrer);
    v("QuorLogin", d.QuorLogin);
    v("QuorId", d.QuorId);
    v("IsRateUs", d.IsRateUs);
    // The spelling is part of the stored form: a changed one would no longer match the element in
    // existing records, and their histories would be dropped.
    v("HistroyList", d.HistroyList);
    v("HistorySpinList", d.HistorySpinList);
    v("TutorialIndex", d.TutorialIndex);
    v("ExitTime", d.ExitTime);
    v("EnterTime", d.EnterTime);
    v("FavoBoxCount", d.FavoBoxCount);
    v("FavoItemList", d.FavoItemList);
    v("FavoFinishList", d.FavoFinishList);
    v("GroupFinishList", d.GroupFinishList);
    v("GroupAllReward", d.GroupAllReward);
    v("Version", d.Version);
    v("LoginDayCount", d.LoginDayCount);
    v("AchieveCompleteInfoList", d.AchieveCompleteInfoList);
    // A list added from here on also needs its name in IsLaterList, or it goes to WriteField even
    // while empty and changes the stored form of older records.
    v("CreditedOrderList", d.CreditedOrderList);
    v("FavouriteBetList", d.FavouriteBetList);
    v("EuropeanHistoryList", d.EuropeanHistoryList);
    v("EuropeanHistorySpinList", d.EuropeanHistorySpinList);
    v("EuropeanFavouriteBetList", d.EuropeanFavouriteBetList);
    v("TableWheel", d.TableWheel);
    v("ReducedMotion", d.ReducedMotion);
    v("HighContrast", d.HighContrast);
    v("LargerNumbers", d.LargerNumbers);
    v("QuickSpin", d.QuickSpin);
    // Needs no entry in a "later" check, since the WriteField for an optional pair writes nothing
    // when there is none.
    v("FairSeedPair", d.FairSeedPair);
    v("RevealedSeedPairList", d.RevealedSeedPairList);
}

// Switches added after the record's first form: written only when on.
bool IsLaterSwitch(std::string_view name) {
    // Fits only switches whose default is false, because a missing element reads back as the
    // default. IsSoundOpen starts as true, so leaving it out when off would turn the sound on
    // again at the next load.
    return name == "ReducedMotion" || name == "HighContrast" || name == "LargerNumbers" ||
           name == "QuickSpin";
}

template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, AchieveCompleteInfo>
void VisitFields(Record& a, Visit&& v) {
    v("Id", a.Id);
    v("FinishCount", a.FinishCount);
    v("RewardStep", a.RewardStep);
    v("FinishStep", a.FinishStep);
}

template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, SeedPair>
void VisitFields(Record& p, Visit&& v) {
    // The server seed and the results so far are stored too, so a later launch goes on with the
    // pair whose commitment was already shown, as long as FairSeeds::Fit finds that it holds.
    v("ServerSeed", p.ServerSeed);
    v("Commitment", p.Commitment);
    v("ClientSeed", p.ClientSeed);
    v("Pockets", p.Pockets);
    v("Results", p.Results);
}

// Lists added after the record's first form: left out while empty (no purchase, no favourite,
// no revealed seed pair, no single-zero table yet), so older records keep their stored form.
bool IsLaterList(std::string_view name) {
    // The prefix covers the three single-zero lists. WriteAll asks this for vectors only, so a
    // text field with such a name would still be written.
    return name == "CreditedOrderList" || name == "FavouriteBetList" ||
           name == "RevealedSeedPairList" || name.starts_with("European");
}

template <class T>
inline constexpr bool kIsList = false;
// Matches vectors of any item type, including the flags of GroupFinishList. Texts and optionals
// stay false and are written by their own overloads.
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

template <class Record>
void WriteAll(engine::XmlOut& element, const Record& value) {
    VisitFields(value, [&](std::string_view name, const auto& field) {
        // The compile-time test keeps empty() away from numbers and switches, which have no such
        // member. The decay strips const and the reference, without which no field would match a
        // vector.
        if constexpr (kIsList<std::decay_t<decltype(field)>>)
            if (field.empty() && IsLaterList(name)) return;
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>)
            if (!field && IsLaterSwitch(name)) return;
        WriteField(element, name, field);
    });
}

// Matches child elements by name in any order; unknown elements are skipped. A value that
// does not read leaves its field at the new record's default and is logged: one bad field
// must not cost the player the rest of the record.
template <class Record>
void ReadAll(const engine::XmlNode& element, Record& value) {
    for (const engine::XmlNode& child : element.Children()) {
        VisitFields(value, [&](std::string_view name, auto& field) {
            if (child.Name() != name) return;
            // Copied before reading, because a ReadField that throws may already have changed part
            // of the field. If an element occurs twice, a failing second one puts back what the
            // first gave.
            auto before = field;
            try {
                // Only XmlError is handled per field; any other exception leaves ReadAll and ends
                // the reading of the whole record.
                ReadField(child, field);
            } catch (const engine::XmlError& e) {
                // Without its balance the record is not the player's: it does not read (its
                // copy or a fresh record is taken then).
                if (name == "PlayerChip") throw;
                field = std::move(before);
                engine::Debugger::Error(
                    "### The stored record's {0} does not read ({1}); it "
                    "keeps its default",
                    name, e.what());
            }
        });
    }
}

}  // namespace

// Achievement progress list, element of GameData.
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::vector<AchieveCompleteInfo>& value) {
    // The element is opened before any item, so an empty achievement list is still stored as an
    // element of its own.
    engine::XmlOut list = parent.Child(name);
    XmlMapping<std::vector<AchieveCompleteInfo>>::Write(list, value);
}

void ReadField(const engine::XmlNode& element, std::vector<AchieveCompleteInfo>& value) {
    XmlMapping<std::vector<AchieveCompleteInfo>>::Read(element, value);
}

// The current seed pair, element of GameData: left out while there is none.
void WriteField(engine::XmlOut& parent, std::string_view name,
                const std::optional<SeedPair>& value) {
    // The missing element is what stands for "no pair": on reading, nothing touches the field and
    // it stays empty.
    if (!value) return;
    engine::XmlOut element = parent.Child(name);
    WriteAll(element, *value);
}

void ReadField(const engine::XmlNode& element, std::optional<SeedPair>& value) {
    // An element that is present always yields a pair, even with no children. A bad child is
    // caught in the inner ReadAll, so unreadable Pockets, for example, leave the default there and
    // keep the other values; FairSeeds::Fit then judges the pair.
    SeedPair pair;
    ReadAll(element, pair);
    value = std::move(pair);
}

// From WriteAll this is reached only with at least one revealed pair, as IsLaterList drops the
// empty list first.
void WriteField(engine::XmlOut& parent, std::string_view name, const std::vector<SeedPair>& value) {
    engine::XmlOut list = parent.Child(name);
    XmlMapping<std::vector<SeedPair>>::Write(list, value);
}

void ReadField(const engine::XmlNode& element, std::vector<SeedPair>& value) {
    XmlMapping<std::vector<SeedPair>>::Read(element, value);
}

// Shares WriteAll with the current pair's WriteField, so a pair has the same child elements in
// both places and can move from one to the other unchanged.
void XmlMapping<SeedPair>::Write(engine::XmlOut& element, const SeedPair& value) {
    WriteAll(element, value);
}
void XmlMapping<SeedPair>::Read(const engine::XmlNode& element, SeedPair& value) {
    ReadAll(element, value);
}

void XmlMapping<AchieveCompleteInfo>::Write(engine::XmlOut& element,
                                            const AchieveCompleteInfo& value) {
    WriteAll(element, value);
}
void XmlMapping<AchieveCompleteInfo>::Read(const engine::XmlNode& element,
                                           AchieveCompleteInfo& value) {
    ReadAll(element, value);
}

// Supplies what a stored text lacks: a record read on top of this one without a DataId element,
// for instance, keeps the new random id.
GameData XmlMapping<GameData>::New() {
    return GameData::NewRecord(DateTime::DeviceLocalNow());
}
void XmlMapping<GameData>::Write(engine::XmlOut& element, const GameData& value) {
    WriteAll(element, value);
}
// Changes only fields that have an element, so `value` should arrive with its defaults set. An
// unreadable PlayerChip throws out of here, which makes LoadData turn to the record's copy.
void XmlMapping<GameData>::Read(const engine::XmlNode& element, GameData& value) {
    ReadAll(element, value);
}

}  // namespace game
