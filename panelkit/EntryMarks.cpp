/*
 * Switches a frame's object, or that of its first child, on and off; a null frame or a childless
 * one is ignored.
 */
#include "panelkit/EntryMarks.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"

void EntryMarks::ShowFrame(engine::Image* frame, bool shown) {
    if (frame) frame->gameObject().SetActive(shown);
}

void EntryMarks::ShowMark(engine::Image* frame, bool shown) {
    if (!frame) return;
    auto& children = frame->gameObject().transform.children();
    if (!children.empty()) children.front()->object().SetActive(shown);
}
