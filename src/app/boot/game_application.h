#pragma once

#include <string>

#include "app/bridge/vexa_application_imp.h"
#include "core/ui/ui_host.h"

namespace app {

/// The scene that a launch loads first.
inline constexpr std::string_view kBootScene = "BootScene";

/// The one distribution whose players must accept the terms before anything else starts.
inline constexpr std::string_view kAgreementTag = "Nuvra_an_hwgame";

/// The tables' own rule takes every Chinese for simplified; this one keeps traditional apart.
std::string LanguageWord(const std::string& theirs);

/// The application object: the running bridge, and the start-up from the first frame to the first real scene.
class GameApplication : public VexaApplicationImp, public UiHost {
public:
    /// Where the splash hands over to. With the empty text the boot scene stays.
    static inline Global<std::string> StartupScene{"GameScene"};

    /// The boot scene's; without that scene one is made here, and shows no splash.
    static GameApplication& Instance();

protected:
    void OnCreate() override;
    void OnFocus(bool focused) override;

private:
    /// The half of the start-up that waits for the player's agreement, where one is needed.
    void Initialization();

    void PressFeedback() override { TapticImpact(TapticImpactType::Light); }
    void AdButtonShown(eAdsTag tag) override;
    std::string AppTag() const override { return appTag(); }
    void OpenLink(const std::string& url) override;

    static inline Global<Ref<GameApplication>> _instance;
};

}  // namespace app
