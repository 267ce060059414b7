#pragma once
// Opens web, store and mail links outside the game. On the desktop that is `xdg-open URL`,
// started directly (no shell, the URL is one argument) and not waited for; in the browser
// build a new tab (DesktopUrlOpenerBrowser.cpp). In tests and in
// headless runs links are recorded instead of opened.
//
// Only http, https, mailto, market and amzn links are opened; anything else (file:, a
// command-line option, control characters) is refused and logged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // True when the link was handed on (or recorded); false (and a logged error) when refused.
    virtual bool Open(const std::string& url) = 0;
};

// Starts xdg-open (found on PATH) for each link.
class DesktopUrlOpener final : public UrlOpener {
  public:
    ~DesktopUrlOpener() override;
    bool Open(const std::string& url) override;

  private:
    void Reap();
    std::vector<int> children_;
};

// Keeps the links it is given.
class RecordingUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

// True for a link the openers accept (see above).
bool IsOpenableUrl(std::string_view url);

// The process-wide opener: until the app installs one, a DesktopUrlOpener when there is a
// display (DISPLAY or WAYLAND_DISPLAY set), otherwise a RecordingUrlOpener.
UrlOpener& GetUrlOpener();
void SetUrlOpener(std::unique_ptr<UrlOpener> opener);

}  // namespace engine
