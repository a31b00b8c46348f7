#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Refs.h"
#include "panelkit/BasePanel.h"
#include "panelkit/PanelNames.h"

class DataPlants;
class DataShop;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The choice before a battle: exactly five plants and up to three of the skill items the player owns,
// kept in the order they were picked and handed to the battle by the start button.
class SelectPanel : public BasePanel {
  public:
    // The battle waits on it: closing it would strand the player.
    Traits PanelTraits() const override { return {.closesOnBack = false, .keptAcrossLoads = false}; }
    ENGINE_COMPONENT_TYPE(SelectPanel)
    static constexpr const char* kPanelName = PanelNames::kSelectPanel;
    static constexpr int kPlants = 5;
    static constexpr int kMagics = 3;

    engine::CompRef<engine::Button> startGameBtn;  // shown only while five plants are chosen
    engine::CompRef<engine::Button> homeBtn;
    engine::CompRef<engine::Image> plantIcon;
    engine::CompRef<engine::Text> plantName;
    engine::CompRef<engine::Text> plantContext;
    engine::ObjRef plantContextTrans;  // parent of the plant entries
    engine::TemplateRef PlantItemPreb;
    engine::ObjRef skillContextTrans;  // parent of the skill entries
    engine::TemplateRef ItemBarPref;
    DataPlants* plantsData = nullptr;
    DataShop* itemsData = nullptr;
    std::vector<engine::ObjRef> plants;  // entries in catalogue order
    std::vector<engine::ObjRef> items;
    std::vector<int> listSeleted;  // in the order of selection
    std::vector<int> listMagicSelected;
    int maxSeleted = 0;
    int maxMagicSelected = 0;

    void Init() override;
    // Only activates: the selection appears at once under the battle's opening message.
    void ShowPanel() override;
    // Deactivates at once, slides out, then refreshes the owned counts.
    void HidePanel(std::function<void()> cellBack) override;
    void Update() override;

    void ItemContextClick(int id);
    void ItemBarClick(int id);
    void SetInfoPlant(int id);
    void AddSelectedItem(int id);
    void RemoveSelectedItem(int id);
    void AddMagicItem(int id);
    void RemoveMagicItem(int id);
    // Every skill entry shows its stored owned count again (after a purchase, and on hiding).
    void UpdateUI();
    void PlayClick();

    void Fields(engine::FieldVisitor& v) override;

  private:
    void BuildPlants();
    void BuildItems();
    void Leave();
    bool handedOver_ = false;  // the battle has its lists, or was started without the panel
};
