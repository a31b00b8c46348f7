"""Writes the menu framework's interface templates under content/UI/: the message and reward-tip
panels, the start and loading screens and the two small reward panels. Canvas units: 1280x720, origin
at the centre, y up; object paths in fields run from the template root. Every fixed text is written in
both languages through a LanguageTextComponent. Run it after a change and commit the output."""
from common import write
from panels import rt, stretch, image, lang, node, WOOD_EDGE, GOLD, LOAD_SKY, LOAD_STRIP, LOAD_STRIP_H
from menu_panels import SELECTION_ART
from shop_panels import SKINS

BOX_FILL = "#5b3a1eff"
CREAM = "#fff3d6ff"


def text(value, size, color="#ffffffff", align="MiddleCenter", bold=True, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "wrap": wrap,
         "raycastTarget": False}
    if bold:
        c["font"] = "bold"
    return c


def label(name, rect, chinese, english, size, color="#ffffffff", **kw):
    """A fixed text in both languages."""
    return node(name, [rect, text("", size, color, **kw), lang(chinese, english)])


def button(name, pos, size, fill, chinese, english, font=30):
    return node(name, [rt(pos=pos, size=size), image(WOOD_EDGE), {"type": "Button"}], [
        node("Fill", [stretch(4), image(fill, raycast=False)]),
        label("Label", stretch(), chinese, english, font),
    ])


def dialog(name, panel, box_size, box_children, modal=True):
    """A framed box that pops in. Its first child, Form, stretches over the screen (the safe area insets
    it) and carries the box. A modal dialog dims the screen and takes every press; a notice lets the
    pointer through everywhere but on its buttons, so the game behind goes on being played."""
    box = node("Box", [rt(size=box_size), image(WOOD_EDGE, raycast=modal)],
               [node("Fill", [stretch(6), image(BOX_FILL, raycast=False)])] + box_children)
    form = node("Form", [stretch()], [box])
    panel = dict({"type": name, "formTransForm": "Form", "OpenButtnAnime": True, "fadeTime": 0.6}, **panel)
    backdrop = [image("#00000090")] if modal else []
    return {"name": name, "layer": "UI", "components": [stretch()] + backdrop + [panel], "children": [form]}


def msg_panel():
    w, h = 720, 320
    return dialog("MsgPanel", {"message": "Form/Box/Message", "okBtm": "Form/Box/OkButton", "buttons": ["Form/Box/OkButton"]},
                  (w, h), [
        node("Message", [rt(pos=(0, 40), size=(w - 60, 170)), text("", 30, CREAM, wrap=True)]),
        button("OkButton", (0, -h / 2 + 58), (220, 70), "#2e8b57ff", "确定", "OK"),
    ], modal=False)


def tips_panel():
    w, h = 520, 420
    return dialog("TipsPanel", {"image": "Form/Box/Icon", "countText": "Form/Box/Count", "getBtn": "Form/Box/GetButton",
                                "buttons": ["Form/Box/GetButton"],
                                "sprites": ["sprites/ui/Coin", "sprites/ui/Energy"]}, (w, h), [
        label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(w - 40, 60)), "获得奖励", "REWARD", 44, GOLD),
        node("Glow", [rt(pos=(0, 36), size=(190, 190)), image(sprite="sprites/ui/RewardGlow", raycast=False)]),
        node("Icon", [rt(pos=(0, 36), size=(130, 130)), image(raycast=False)]),
        node("Count", [rt(pos=(0, -78), size=(w - 60, 48)), text("", 34, CREAM)]),
        button("GetButton", (0, -h / 2 + 56), (220, 70), "#c27c0eff", "领取", "GET"),
    ])


TITLE = "LANEHOLD"  # the game's name, the same in both languages (the home shows it so too)


def shadowed(name, rect, chinese, english, size, color, shadow="#3b2208ff", offset=(4, -5)):
    """A big text with a dark copy behind it, readable over a drawn sky; one text for both languages
    when `english` is None."""
    x, y = rect["anchoredPosition"]
    back = dict(rect, anchoredPosition=[x + offset[0], y + offset[1]])
    if english is None:
        return [node(name + "Shadow", [back, text(chinese, size, shadow)]), node(name, [rect, text(chinese, size, color)])]
    return [label(name + "Shadow", back, chinese, english, size, shadow), label(name, rect, chinese, english, size, color)]


def loading_panel(name, backdrop, art, caption, next_art=()):
    """The start and loading screens: Bg (the background the channel may replace), Art (the game's own
    drawing over it), the bar and its caption near the bottom; `next_art`, the backdrops of the scene it
    leads to, made ready while the bar fills."""
    bar = node("Bar", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 70), size=(760, 30)), image(WOOD_EDGE, raycast=False),
                       {"type": "Slider", "interactable": False, "fillRect": "Form/Bar/Fill", "direction": "LeftToRight"}], [
        node("Fill", [stretch(4), image(sprite="sprites/ui/BarFill", raycast=False, imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
    ])
    cap = label("Caption", rt((0.5, 0), pivot=(0.5, 0), pos=(0, 112), size=(760, 44)), caption[0], caption[1], 30)
    bg = node("Bg", [stretch(), image("#000000ff", sprite=backdrop)])
    form = node("Form", [stretch()], [bg, node("Art", [stretch()], art), bar, cap])
    panel = {"type": name, "formTransForm": "Form", "slider": "Form/Bar", "bgImg": "Form/Bg", "fillImg": "Form/Bar/Fill",
             "loadText": "Form/Caption", "defaultArt": "Form/Art", "loadSpeed": 1.0}
    if next_art:
        panel["nextArt"] = list(next_art)
    return {"name": name, "layer": "UI", "components": [stretch(), panel], "children": [form]}


def start_panel():
    art = shadowed("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -120), size=(1000, 140)), TITLE, None, 112, GOLD)
    art += shadowed("Subtitle", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -262), size=(1000, 56)), "守住每一条小路!",
                    "Hold every lane!", 40, "#ffffffff", offset=(3, -3))
    return loading_panel("StartPanel", "sprites/ui/StartBg", art, ("正在进入花园…", "Entering the garden…"),
                         next_art=[{"sprite": "sprites/ui/HomeBackdrop"}])


def load_panel():
    art = [node("Sky", [stretch(), image(sprite=LOAD_SKY, raycast=False)]),
           node("Strip", [rt((0, 0), (1, 0), pivot=(0.5, 0), size=(0, LOAD_STRIP_H)), image(sprite=LOAD_STRIP, raycast=False)])]
    art += shadowed("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -150), size=(1000, 110)), TITLE, None, 84, GOLD)
    return loading_panel("LoadPanel", None, art, ("加载中…", "Loading…"))


def reward_offer(name, title, sprite, offer):
    w, h = 580, 440
    close = node("CloseButton", [rt((1, 1), pivot=(0.5, 0.5), pos=(-12, -12), size=(60, 60)), image(WOOD_EDGE), {"type": "Button"}], [
        node("Fill", [stretch(4), image("#b03a2eff", raycast=False)]),
        node("Label", [stretch(), text("X", 30)]),
    ])
    return dialog(name, {"watchBtn": "Form/Box/WatchButton", "closeBtn": "Form/Box/CloseButton", "icon": sprite,
                         "buttons": ["Form/Box/WatchButton", "Form/Box/CloseButton"]}, (w, h), [
        label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(w - 120, 60)), title[0], title[1], 44, GOLD),
        node("Glow", [rt(pos=(0, 48), size=(200, 200)), image(sprite="sprites/ui/RewardGlow", raycast=False)]),
        node("Icon", [rt(pos=(0, 48), size=(120, 120)), image(sprite=sprite, raycast=False)]),
        label("Offer", rt(pos=(0, -72), size=(w - 70, 80)), offer[0], offer[1], 28, CREAM, wrap=True),
        button("WatchButton", (0, -h / 2 + 58), (240, 72), "#2e8b57ff", "观看短片", "WATCH"),
        close,
    ])


def scene(starter, extra=(), **fields):
    """A menu scene: its camera (nothing of the world to draw, only a clear colour behind the panels),
    the language manager (the first one stays for the whole run) and the scene's starter with `fields`."""
    objects = [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera", "orthographicSize": 2.55, "backgroundColor": "#1c2b14ff"}]},
               {"name": "LanguageManager", "components": [{"type": "LanguageManager"}]}]
    objects += list(extra)
    objects.append({"name": starter, "components": [{"type": starter, **fields}]})
    return {"objects": objects}


MENU_SCENES = {
    # The first scene of the build also leaves the audio player behind for the whole run.
    "StartScene": scene("StartScene", [{"name": "BKMusic", "components": [{"type": "BKMusic"}]}]),
    "MainScene": scene("MenuScene"),
    # The loading before a battle names the battle's board and the selection's pictures to the window ahead.
    "LoadScene": scene("LoadScene", boards=[board for board, *_ in SKINS], **SELECTION_ART),
    "LoadHomeScene": scene("LoadHomeScene"),
    "FDScene": scene("FDScene"),
    "FDYScene": scene("FDYScene"),
}


if __name__ == "__main__":
    for name, content in MENU_SCENES.items():
        write(f"scenes/{name}.json", content)
    write("UI/MsgPanel.json", msg_panel())
    write("UI/TipsPanel.json", tips_panel())
    write("UI/StartPanel.json", start_panel())
    write("UI/LoadPanel.json", load_panel())
    write("UI/FDPanel.json", reward_offer("FDPanel", ("免费金币", "FREE COINS"), "sprites/ui/Coin",
                                          ("看完一段短片,领取2000金币!", "Watch a short video to get 2000 coins!")))
    write("UI/FDYPanel.json", reward_offer("FDYPanel", ("免费体力", "FREE ENERGY"), "sprites/ui/Energy",
                                           ("看完一段短片,领取10点体力!", "Watch a short video to get 10 energy!")))
