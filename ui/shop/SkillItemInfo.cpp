/*
 * Turns an item id into the data of a shop tab. Awake copies the price, picture and texts out of
 * the shared tables, and Start reads the owned count and connects the tab's button to ShopPanel,
 * which then reads these fields to show the item.
 */
#include "ui/shop/SkillItemInfo.h"

#include "data/Catalogues.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "ui/shop/ShopPanel.h"
#include "panelkit/MutilLangue.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(SkillItemInfo)

void SkillItemInfo::Fields(engine::FieldVisitor& v) {
    v("id", id)("SkillName", SkillName)("SkillContext", SkillContext)("SkillNameCh", SkillNameCh)(
        "SkillContextCh", SkillContextCh)("price", price)("num", num)("numMax", numMax)("Icon", Icon)(
        "gameButton", gameButton)("iconImage", iconImage)("chosen", chosen);
}

void SkillItemInfo::Awake() {
    Catalogues* catalogues = Catalogues::Shared(engine());
    const DataShop::ItemShop* item = nullptr;
    // The loop does not stop at a match, so if an id occurs twice the later record wins.
    if (catalogues)
        for (const auto& i : catalogues->shop.itemsShop)
            if (i.id == id) item = &i;
    if (!item) {
        engine::LogWarning("SkillItemInfo: the shop catalogue has no item " + std::to_string(id));
        return;
    }
    price = item->gia;
    Icon = item->icon;
    // The catalogue holds keys into the language table; a missing table or key leaves the texts as
    // they were.
    if (const MutilLangue* table = MutilLangue::Shared(engine())) {
        if (const MutilLangue::Lang* name = table->Find(item->name)) {
            SkillName = name->enLang;
            SkillNameCh = name->chLang;
        }
        if (const MutilLangue::Lang* context = table->Find(item->noidung)) {
            SkillContext = context->enLang;
            SkillContextCh = context->chLang;
        }
    }
    if (iconImage) iconImage->sprite = Icon;
}

void SkillItemInfo::Start() {
    num = BrawnManager::Instance(engine()).SkillCount(id);
    if (gameButton)
        gameButton->onClick.AddListener([this] {
            // The id is passed as a tab index, so tabs must stand in skillItems in id order.
            if (auto* shop = UIManager::Find<ShopPanel>(engine())) shop->GetItemInfo(id);
            BKMusic::Play(engine(), "Sounds/Button");
        });
}
