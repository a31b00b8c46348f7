#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "profile/CheckInSheet.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// The daily check-in: the seven-day sheet, today's sign button, the make-up of a missed day for a
// rewarded video, and the coins of each day shown in the reward tip. The rules are CheckInSheet's.
class SignPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(SignPanel)
    static constexpr const char* kPanelName = "SignPanel";
    // The children of a day button: the open mark with its make-up button, today's sign button, the
    // signed mark.
    static constexpr size_t kOpenChild = 3, kSignChild = 4, kSignedChild = 5;

    engine::CompRef<engine::Button> closeBtn;
    std::vector<engine::ObjRef> checkInButtons;  // one per day, in day order
    // Each day's sign and make-up buttons (children 4 and 3 of its day button), which the template binds.
    std::vector<engine::ObjRef> signButtons;
    std::vector<engine::ObjRef> buSignButtons;
    std::array<int, CheckInSheet::kDays> checkInRecords{};
    int diffDay = 0;
    int signId = 0;
    int rewardDay = CheckInSheet::rewardDay;

    // Reads the sheet, works out today and shows each day's marks.
    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // A new calendar day while the sheet is up shows that day's marks.
    void Update() override;
    // Today's sign button of day `id` (counted from 1).
    void Sign(int id);
    // The make-up of day `id` (counted from 1), for the rewarded video tagged "sign".
    void BuSign(int id);
    // Adds day `day`'s coins and shows them in the reward tip.
    void GetReward(int day);

    void Fields(engine::FieldVisitor& v) override;

  private:
    // Reads the sheet and the day, and shows the marks (Init after the first time).
    void Refresh();
    CheckInSheet sheet_;
    bool bound_ = false;
    int64_t shownDay_ = 0;  // the calendar day the marks are for
};
