/*
 * Listens for the match-end event and writes the score and both teams' flags into whichever
 * widgets are assigned.
 */
#include "content/duel/DuelResultPanel.h"

#include <string>

#include "match/SimpleMatchLogic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tournament/MainManager.h"

void DuelResultPanel::awake() { SimpleMatchLogic::EventMatchEnd.add(this, &DuelResultPanel::showScore); }

// The event holds this object's pointer, so the registration must end with the component.
void DuelResultPanel::onDestroy() { SimpleMatchLogic::EventMatchEnd.remove(this, &DuelResultPanel::showScore); }

void DuelResultPanel::showScore(int me, int ai) {
    const Types::Match* match = MainManager::Instance().m_MyMatch;
    if (_flag1) {
        // Without a current match the flags are hidden, but the score is still written.
        _flag1->gameObject().setActive(match != nullptr);
        if (match) _flag1->setSpriteName(match->team1->flag);
    }
    if (_flag2) {
        _flag2->gameObject().setActive(match != nullptr);
        if (match) _flag2->setSpriteName(match->team2->flag);
    }
    if (_score) _score->setText(std::to_string(me) + " - " + std::to_string(ai));
}
