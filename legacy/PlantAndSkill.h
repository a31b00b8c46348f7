#pragma once
#include <string_view>
#include <vector>

#include "data/DataPlants.h"
#include "data/DataShop.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

// The older battle's choice of plants and skills, a dialog of the scene "Game": five plants among
// those the level offers and up to three owned skills, shown in slots as they are chosen; a sixth
// plant, a fourth skill and an unowned skill are refused without a word. Its play button hands the
// choice to the older controller.
class PlantAndSkill : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(PlantAndSkill)

    engine::ObjRef shops;      // the older skill shop, flag "show"
    engine::ObjRef ScareCrow;  // the figure beside the dialog, flag "show"
    engine::ObjRef infoPlant;  // carries the image of the chosen plant's picture
    engine::ObjRef plantsTable;
    engine::TemplateRef PlantItemPreb;
    engine::ObjRef ItemBar;
    engine::TemplateRef ItemBarPref;
    engine::ObjRef PlayButton;
    DataPlants* _dataPlants = nullptr;
    DataShop* _itemsData = nullptr;
    std::vector<engine::ObjRef> plants, items;
    std::vector<engine::ObjRef> plantsSeletedBar;    // slots with ItemPlantSeleted
    std::vector<engine::ObjRef> magicSelectedGroup;  // slots with MagicItemSelected and an animator
    std::vector<int> listSeleted, listMagicSelected;
    int maxSeleted = 0, maxMagicSelected = 0;

    static constexpr int kPlants = 5;
    static constexpr int kMagics = 3;

    void OnEnable() override;
    // A battle started without the play button (the simulator) needs the board free.
    void Update() override;
    void initUI();
    void SetInfoPlant(int id);
    void ItemTableClick(int id);
    void ItemBarClick(int id);
    void AddSelectedItem(int id);
    void RemoveSelectedItem(int id);
    void AddMagicItem(int id);
    void RemoveMagicItem(int id);
    void ReloadSelected();
    void ReloadMagicSelected();
    void ShowShop();
    void HidenShop();
    void updateUI();
    void PlayClick();
    void SetItemBar(int) {}

    void OnMessage(std::string_view name, int arg) override;
    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;

private:
    void BuildPlants(int level);
    void BuildItems();
    int Owned(int id);

    bool built_ = false;
    bool handedOver_ = false;
};
