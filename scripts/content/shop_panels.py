"""Writes the shops' interface templates under content/UI/: the item shop with one tab per item of the
shop catalogue, the skin shop with one entry per board, the free-coins panel and the starter pack.
Canvas units: 1280x720, origin at the centre, y up; object paths in fields run from the template root.
Fixed texts carry both languages in a LanguageTextComponent. Run it after a change and commit the
output."""
import json
import os

from common import ROOT, write
from menu_panels import AMBER, BROWN, GREEN, PURPLE, button, dialog, icon_button, title
from panels import CARD, GOLD, PRICE_BACK, WOOD, framed, image, lang, node, rt, says, stretch, text

CREAM = "#fff6e0ff"
GREY = "#6b6358ff"

# The boards a skin gives the battle (scripts/art/board.py draws them), by skin id, with the price.
SKINS = [("sprites/Board", "白天草坪", "Day lawn", 0), ("sprites/BoardNight", "夜晚花园", "Night garden", 600),
         ("sprites/BoardAutumn", "金秋庭院", "Autumn yard", 900), ("sprites/BoardWinter", "冬日雪景", "Winter snow", 1200)]


def lbutton(name, pos, size, fill, chinese, english, font=28, icon=None, **kw):
    return says(button(name, pos, size, fill, font, icon, **kw), chinese, english)


def ltitle(chinese, english, accent=GOLD):
    return says(title(accent), chinese, english)


def coin_row(y=-104):
    """The balance at the top left and the way to free coins beside it."""
    box = node("CoinBox", [rt((0, 1), pivot=(0, 1), pos=(24, y), size=(210, 56)), image(WOOD)], [
        node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(44, 44)), image(sprite="sprites/ui/Coin", raycast=False)]),
        node("Value", [rt((0, 0), (1, 1), pivot=(0, 0.5), pos=(58, 0), size=(-66, 0)), text("0", 30, GOLD, "MiddleLeft")]),
    ])
    more = lbutton("GetCoinsButton", (246, y), (230, 56), PURPLE, "免费金币", "FREE COINS", 22, icon="sprites/ui/Video",
                   anchor=(0, 1), pivot=(0, 1))
    return [box, more]


def price_tag(name, pos, size=(150, 44), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return node(name, [rt(anchor, pivot=pivot, pos=pos, size=size), image(PRICE_BACK, raycast=False)], [
        node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(6, 0), size=(34, 34)), image(sprite="sprites/ui/Coin", raycast=False)]),
        node("Price", [rt((0, 0), (1, 1), pos=(20, 0), size=(-48, 0)), text("X0", 26, GOLD)]),
    ])


def shop_items():
    with open(os.path.join(ROOT, "data", "shop.json"), encoding="utf-8") as f:
        return sorted(json.load(f)["itemsShop"], key=lambda i: i["id"])


TAB, TAB_GAP = 112, 14


def skill_tab(item, i):
    path = f"Form/Tabs/Tab{i}"
    x, y = (i % 4) * (TAB + TAB_GAP), -(i // 4) * (TAB + TAB_GAP)
    return node(f"Tab{i}", [rt((0, 1), pivot=(0, 1), pos=(x, y), size=(TAB, TAB)), image("#2b1a0cff"), {"type": "Button"},
                            {"type": "SkillItemInfo", "id": item["id"], "gameButton": path, "iconImage": f"{path}/Icon",
                             "chosen": f"{path}/Chosen"}], [
        node("Back", [stretch(3), image(CARD, raycast=False)]),
        node("Icon", [stretch(12), image(raycast=False)]),
        node("Chosen", [stretch(-3), image(sprite="sprites/ui/EntryChosen", raycast=False)], active=False),
    ])


def shop_panel():
    items = shop_items()
    rows = (len(items) + 3) // 4
    tabs = node("Tabs", [rt((0, 1), pivot=(0, 1), pos=(24, -184), size=(4 * TAB + 3 * TAB_GAP, rows * (TAB + TAB_GAP)))],
                [skill_tab(item, i) for i, item in enumerate(items)])
    detail = framed("Detail", rt((1, 1), pivot=(1, 1), pos=(-24, -104), size=(440, 492)), "#3b2a14ff", [
        framed("IconBack", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(130, 130)), CARD, [
            node("Icon", [stretch(10), image(raycast=False)])]),
        node("Name", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -150), size=(410, 44)), text("", 32, GOLD)]),
        node("Num", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -196), size=(410, 32)), text("", 24, "#ffffffff", bold=False)]),
        node("Context", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -236), size=(400, 150)),
                         dict(text("", 22, CREAM, "UpperLeft", bold=False), wrap=True)]),
        price_tag("PriceObj", (0, 96), anchor=(0.5, 0), pivot=(0.5, 0)),
        lbutton("BuyButton", (0, 18), (240, 68), GREEN, "购买", "BUY", 30, anchor=(0.5, 0), pivot=(0.5, 0)),
    ])
    hint = says(node("Hint", [rt((0, 0), pivot=(0, 0), pos=(24, 24), size=(4 * TAB + 3 * TAB_GAP, 60)),
                              dict(text("", 20, CREAM, "MiddleLeft", bold=False), wrap=True)]),
                "点选道具查看详情。道具在战斗中拖到目标上使用。", "Pick an item to see it. In battle, drag it onto its target.")
    children = [ltitle("道具商店", "Item shop"),
                icon_button("CloseButton", (-14, -14), (58, 58), "sprites/ui/Close", anchor=(1, 1), pivot=(1, 1))]
    children += coin_row() + [tabs, hint, detail]
    return dialog("ShopPanel", (1000, 620), children, {
        "coins": "Form/CoinBox/Value", "closeBtn": "Form/CloseButton", "getCoinsBtn": "Form/GetCoinsButton",
        "priceObj": "Form/Detail/PriceObj", "priceText": "Form/Detail/PriceObj/Price", "buyBtn": "Form/Detail/BuyButton",
        "nameText": "Form/Detail/Name", "numText": "Form/Detail/Num", "contextText": "Form/Detail/Context",
        "icon": "Form/Detail/IconBack/Icon", "skillItems": [f"Form/Tabs/Tab{i}" for i in range(len(items))]},
    )


SKIN_W, SKIN_H, SKIN_GAP = 240, 360, 16


def skin_entry(i, board, chinese, english, price):
    path = f"Form/Skins/Skin{i}"
    x = (i - (len(SKINS) - 1) / 2) * (SKIN_W + SKIN_GAP)
    return framed(f"Skin{i}", rt(pos=(x, 0), size=(SKIN_W, SKIN_H)), "#3b2a14ff", [
        # The board keeps its own proportions (15 x 5.9 world units).
        framed("Preview", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(SKIN_W - 24, 92)), "#1e140cff", [
            node("Board", [stretch(4), image(sprite=board, raycast=False)])]),
        says(node("Name", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -120), size=(SKIN_W - 16, 44)), text("", 28, GOLD)]),
             chinese, english),
        price_tag("PriceObj", (0, 104), anchor=(0.5, 0), pivot=(0.5, 0)),
        lbutton("BuyButton", (0, 24), (190, 64), GREEN, "购买", "BUY", 28, anchor=(0.5, 0), pivot=(0.5, 0)),
        lbutton("UseButton", (0, 24), (190, 64), AMBER, "使用", "USE", 28, anchor=(0.5, 0), pivot=(0.5, 0)),
        lbutton("UsedButton", (0, 24), (190, 64), GREY, "使用中", "IN USE", 28, anchor=(0.5, 0), pivot=(0.5, 0)),
    ]) | {"components": [rt(pos=(x, 0), size=(SKIN_W, SKIN_H)), image("#2b1a0cff"), {
        "type": "SkinItem", "id": i, "price": price, "priceObj": f"{path}/PriceObj", "priceText": f"{path}/PriceObj/Price",
        "buyBtn": f"{path}/BuyButton", "UseBtn": f"{path}/UseButton", "UsedBtn": f"{path}/UsedButton"}]}


def skin_shop_panel():
    skins = node("Skins", [rt(pos=(0, -60), size=(len(SKINS) * (SKIN_W + SKIN_GAP), SKIN_H))],
                 [skin_entry(i, *s) for i, s in enumerate(SKINS)])
    children = [ltitle("皮肤商店", "Skin shop"),
                icon_button("CloseButton", (-14, -14), (58, 58), "sprites/ui/Close", anchor=(1, 1), pivot=(1, 1))]
    children += coin_row() + [skins]
    return dialog("SkinShopPanel", (1080, 580), children, {
        "coins": "Form/CoinBox/Value", "CloseBtn": "Form/CloseButton", "GetCoinsBtn": "Form/GetCoinsButton",
        "skinItems": [f"Form/Skins/Skin{i}" for i in range(len(SKINS))]})


def reward_line(y, parts):
    """Icons with their amounts in one centred row."""
    w = 220
    return node("Reward", [rt(pos=(0, y), size=(w * len(parts), 80))], [
        node(f"Part{i}", [rt(pos=((i - (len(parts) - 1) / 2) * w, 0), size=(w, 80))], [
            node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(64, 64)), image(sprite=icon, raycast=False)]),
            node("Amount", [rt((0, 0), (1, 1), pos=(42, 0), size=(-90, 0)), text(amount, 38, "#ffffffff")]),
        ]) for i, (icon, amount) in enumerate(parts)])


def notice(y, chinese, english, width=520, height=90):
    return says(node("Notice", [rt(pos=(0, y), size=(width, height)), dict(text("", 24, CREAM, bold=False), wrap=True)]),
                chinese, english)


def get_coins_panel():
    return dialog("GetCoinsPanel", (600, 460), [
        ltitle("免费金币", "Free coins"),
        reward_line(100, [("sprites/ui/Coin", "+2000")]),
        notice(16, "看完一段视频即可领取2000金币,次数不限。", "Watch a video to the end for 2000 coins, as often as you like."),
        lbutton("FreeButton", (0, -84), (320, 76), PURPLE, "领取", "GET", 30, icon="sprites/ui/Video"),
        lbutton("NoButton", (0, 24), (220, 62), BROWN, "关闭", "CLOSE", 26, anchor=(0.5, 0), pivot=(0.5, 0))],
        {"noBtn": "Form/NoButton", "freeBtn": "Form/FreeButton"}, pop=["FreeButton", "NoButton"])


def pack_panel():
    return dialog("PackPanel", (620, 480), [
        ltitle("新手礼包", "Starter pack"),
        reward_line(100, [("sprites/ui/Coin", "2000"), ("sprites/ui/Energy", "20")]),
        notice(26, "看完一段视频即可领取,每位玩家限领一次。", "Watch a video to the end to take it. One pack per player."),
        lbutton("GetButton", (0, -80), (320, 76), PURPLE, "领取", "TAKE IT", 30, icon="sprites/ui/Video"),
        lbutton("CloseButton", (0, 24), (220, 62), BROWN, "关闭", "CLOSE", 26, anchor=(0.5, 0), pivot=(0.5, 0))],
        {"closeBtn": "Form/CloseButton", "getPackBtn": "Form/GetButton", "itemSprite": "sprites/ui/Coin"},
        pop=["GetButton", "CloseButton"])


if __name__ == "__main__":
    write("UI/ShopPanel.json", shop_panel())
    write("UI/SkinShopPanel.json", skin_shop_panel())
    write("UI/GetCoinsPanel.json", get_coins_panel())
    write("UI/PackPanel.json", pack_panel())
