/*
 * Shrinks a set of labels to one shared size, and skips the work while neither texts nor boxes
 * have changed.
 */
#include "content/menu/OneTextSize.h"

#include <algorithm>

#include "platform/ui/Label.h"

namespace content {

void OneTextSize::update() {
    bool changed = _texts.size() != labels.size();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i]->laidOut()) return;  // sized once they are shown
        // When the count differs, `changed` is already true and ends the test early, so the
        // remembered arrays are not read past their end.
        changed = changed || _texts[i] != labels[i]->text() || _boxes[i] != labels[i]->rect().size();
    }
    if (!changed) return;
    float smallest = fontSize;
    // Back to the starting size first, or an earlier shrink would cap the new measurement.
    for (vx::Label* l : labels) {
        l->setFontSize(fontSize);
        if (!l->text().empty()) smallest = std::min(smallest, l->textLayout().fontSize());
    }
    _texts.resize(labels.size());
    _boxes.resize(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setFontSize(smallest);
        _texts[i] = labels[i]->text();
        _boxes[i] = labels[i]->rect().size();
    }
}

}  // namespace content
