#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DataShop;
class MutilLangue;
namespace engine {
class Button;
}

// The older flow's home scene "Menu": it seeds the older keys on a first start, writes the language
// table, shows the gold and plays the intro picture, and opens the shop, settings and exit dialogs.
// The play button reaches it by the message "PlayClick".
class HomeManager : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(HomeManager)
    static constexpr int kFirstGold = 1000;
    static constexpr int kFirstStock = 20;
    static constexpr int kTestUnlock = 50;
    static constexpr int kRefreshGold = 10000;  // the default the gold refresh reads with
    static constexpr int kRubyStep = 100;

    static HomeManager* instance(engine::Engine& engine);

    engine::ObjRef Quit, Shop, Setting, Exit;
    engine::ObjRef GoldBar;    // child 0 holds the gold text
    engine::ObjRef ImageDrop;  // the intro picture, triggers "play" and "drop"
    DataShop* _shopData = nullptr;
    const MutilLangue* _langueData = nullptr;
    bool cleanData = false;
    bool testUnlock = false;
    // The buttons the scene binds to the operations below.
    engine::CompRef<engine::Button> shopBtn, settingBtn, exitBtn, rubyBtn;

    void DefaultData();
    void Init();
    void ShopClick();
    void SettingClick();
    void ExitClick();
    void PlayClick();
    void HidenShop();
    void updateUI();
    void IncreateRuby();

    void Awake() override;
    void OnDestroy() override;
    void OnMessage(std::string_view name, int arg) override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void ShowGold(int gold);
    engine::Routine IntroIE();
};
