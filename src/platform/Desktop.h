// What the game asks of the user's desktop beside a window: its language and its web browser.
#pragma once

#include <string>
#include <vector>

namespace Platform {

class Desktop {
public:
    virtual ~Desktop() = default;

    /// The user's language as a lower-case ISO 639 code such as "ja"; "en" when none is set.
    virtual std::string Language() const = 0;

    /// False if the address is not a plain http or https one, or no browser could be started.
    bool OpenWebAddress(const std::string& address);

private:
    virtual bool StartBrowser(const std::string& address) = 0;
};

class SystemDesktop final : public Desktop {
public:
    std::string Language() const override;

private:
    bool StartBrowser(const std::string& address) override;
};

/// Speaks the language it is given and only remembers the addresses it is asked to open.
class HeadlessDesktop final : public Desktop {
public:
    std::string Language() const override { return language; }

    std::string language = "en";
    std::vector<std::string> openedAddresses;

private:
    bool StartBrowser(const std::string& address) override;
};

} // namespace Platform
