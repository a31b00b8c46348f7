"""Writes the templates of the channel service's screens in a window under content/UI/: the reward break
that stands for a rewarded video, the page for the privacy policy and more games, and the toast for an
alert. They look like the menu panels (menu_panels.py) and take their texts from their panels in the
interface language. Canvas units: 1280x720, origin at the centre, y up. Run it after a change and commit
the output."""
from common import write
from menu_panels import AMBER, button, dialog, icon_button, title
from panels import GOLD, WOOD_EDGE, image, node, rt, stretch, text

HINT = "#e8d8c0ff"


def wrapped(value, size, color="#ffffffff", align="MiddleCenter", spacing=1.0):
    t = text(value, size, color, align, bold=False)
    t.update({"wrap": True, "lineSpacing": spacing})
    return t


def reward_break():
    """The countdown in large figures over a bar that empties, the reward it grants above them."""
    return dialog("RewardBreak", (600, 400), [
        title(GOLD, 48, -26),
        node("Reward", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -104), size=(520, 44)), text("", 28, bold=False)]),
        node("Count", [rt(pos=(0, -10), size=(200, 110)), text("", 96)]),
        node("Bar", [rt(pos=(0, -90), size=(440, 22)), image(WOOD_EDGE, raycast=False)], [
            node("Fill", [stretch(3), image(GOLD, raycast=False, imageType="Filled", fillMethod="Horizontal")])]),
        node("Hint", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 22), size=(520, 56)), wrapped("", 20, HINT)]),
        icon_button("CloseButton", (-12, -12), (56, 56), "sprites/ui/Close", anchor=(1, 1), pivot=(1, 1)),
    ], {"title": "Form/Title", "rewardText": "Form/Reward", "countText": "Form/Count", "bar": "Form/Bar/Fill",
        "hintText": "Form/Hint", "closeBtn": "Form/CloseButton"}, pop=["CloseButton"])


def service_page():
    return dialog("ServicePage", (760, 500), [
        title("#ffffffff", 46, -26),
        node("Body", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -112), size=(660, 250)),
                      wrapped("", 25, align="UpperLeft", spacing=1.15)]),
        button("CloseButton", (0, 26), (260, 68), AMBER, 30, anchor=(0.5, 0), pivot=(0.5, 0)),
    ], {"title": "Form/Title", "body": "Form/Body", "closeBtn": "Form/CloseButton",
        "closeLabel": "Form/CloseButton/Label"}, pop=["CloseButton"])


def toast():
    """A canvas of its own above the panels' (sorting order 100); nothing in it takes the pointer."""
    return {"name": "Toast", "layer": "UI", "components": [
        stretch(),
        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortingOrder": 100},
        {"type": "Toast", "box": "Box", "boxGroup": "Box", "message": "Box/Message"}], "children": [
        node("Box", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 72), size=(640, 60)), image("#000000d0", raycast=False),
                     {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
            node("Message", [stretch(), text("", 28, bold=False)])])]}


if __name__ == "__main__":
    write("UI/RewardBreak.json", reward_break())
    write("UI/ServicePage.json", service_page())
    write("UI/Toast.json", toast())
