/*
 * Handles number lists, random draws, real-time waits and the support mail. The mail takes three
 * steps: CurrentFacts gathers the data, ComposeFeedback lays it out and escapes it, and Feedback
 * passes the result to PackageManager, which puts it into the link unchanged. ComposeFeedback
 * works from its argument alone, so the text can be produced for any set of facts without asking
 * the device.
 */
#include "game/shell/GameHelper.h"
#include "game/shell/StartupHooks.h"

#include <stdexcept>

#include "engine/codec/UrlEncode.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/PackageBridge.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/CurrentLanguage.h"
#include "game/shell/ExtensionHelper.h"
#include "game/shell/GameDataManager.h"
#include "game/shell/PackageManager.h"

namespace game {
namespace {

// Form encoding with "+" turned into "%20", so spaces arrive as spaces in every mail client.
std::string MailEscape(std::string_view text) {
    // A literal "+" in the text is already "%2B" here, so each "+" left in `form` stands for a
    // space: "a+b c" becomes "a%2Bb+c", then "a%2Bb%20c".
    std::string form = engine::UrlEncodeForm(text);
    std::string out;
    out.reserve(form.size());
    for (char c : form) {
        if (c == '+')
            out += "%20";
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace

std::vector<int32_t> GameHelper::StrinigToListInt(std::string_view text, char separator) {
    if (text.empty()) throw std::invalid_argument("not an integer: \"\"");
    return ExtensionHelper::ToListInt(text, separator);
}

std::string GameHelper::ListIntToString(const std::vector<int32_t>& values) {
    return ExtensionHelper::ListIntToString(values, "_");
}

std::optional<std::vector<int32_t>> GameHelper::RandomArrayExcept(int32_t min, int32_t max,
                                                                  int32_t length, int32_t except) {
    // The width is taken in 64 bits because max - min can exceed int32_t. With min 0, max 5,
    // length 5 and except 2 this test passes, but the pool {0, 1, 3, 4} is then refused below.
    if (max < min || length <= 0 || static_cast<int64_t>(max) - min < length) return std::nullopt;
    std::vector<int32_t> pool;
    pool.reserve(static_cast<size_t>(static_cast<int64_t>(max) - min));
    for (int64_t v = min; v < max; ++v)
        if (v != except) pool.push_back(static_cast<int32_t>(v));
    // The pool may be one short of max - min; asking for more than it holds would draw from
    // an empty pool.
    if (pool.size() < static_cast<size_t>(length)) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        int32_t pos = engine::GetRandom().Range(0, static_cast<int32_t>(pool.size()));
        out.push_back(pool[static_cast<size_t>(pos)]);
        // Erasing the drawn position keeps the results distinct; the size check above ensures that
        // a value is left for each draw.
        pool.erase(pool.begin() + pos);
    }
    return out;
}

engine::Routine GameHelper::WaitForRealSeconds(double seconds) {
    const double until = engine::Time::realtimeSinceStartup + seconds;
    if (engine::Time::realtimeSinceStartup >= until) co_return;
    co_await engine::WaitUntil([until] { return engine::Time::realtimeSinceStartup >= until; });
}

std::string GameHelper::GetPlatform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

FeedbackFacts GameHelper::CurrentFacts() {
    FeedbackFacts f;
    f.appVersion = PackageManager::GetAppVersion();
    // The id needs both the loaded record and the DataId hook, which may be unset; without either,
    // the mail carries an empty id.
    f.dataId = GameDataManager::GameData && StartupHooks::ledger.DataId
                   ? StartupHooks::ledger.DataId()
                   : std::string();
    f.model = PackageManager::GetAndroidOSModel();
    f.osVersion = PackageManager::GetAndroidOSVersion();
    f.region = PackageManager::GetCountry();
    f.language = CurrentLanguage::Language();
    f.platform = GetPlatform();
    f.osDescription = engine::GetPackageBridge().OperatingSystem();
    return f;
}

void GameHelper::Feedback() {
    FeedbackMail mail = ComposeFeedback(CurrentFacts());
    PackageManager::ContactUs(BuildSettings::Get("SupportMail"), mail.subject, mail.body);
}

FeedbackMail GameHelper::ComposeFeedback(const FeedbackFacts& facts) {
    std::string phone = engine::CompositeFormat("{0}-{1}", {facts.model, facts.osVersion});
    // Arguments are matched by index, not by order of appearance: {12} and {13} are the platform
    // and OS description, so the phone line reads platform-model-osVersion-dataId-osDescription.
    // Inserting an argument shifts the later indices.
    std::string body = engine::CompositeFormat(
        "\n\n\n\n\n\n\n\n\n------{0}-------\n{1} : {2} \n{3} : {4} \n{5} : {12}-{6}-{7}-{13}\n"
        "{8} : {9} \n{10} : {11} \n",
        {"PLEASE DO NOT DELETE THE FOLLOWING", "Version:", facts.appVersion,
         "Data ID:", facts.dataId, "Phone:", phone, facts.dataId, "Region:", facts.region,
         "Language:", facts.language, facts.platform, facts.osDescription});
    std::string subject = engine::CompositeFormat("Roulette - {0}", {"Support"});
    // Escaping comes after formatting, so an "&" or line break inside a fact cannot cut the link's
    // body short.
    return {MailEscape(subject), MailEscape(body)};
}

}  // namespace game
