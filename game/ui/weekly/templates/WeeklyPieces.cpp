/*
 * Assembles the two pieces both weekly screens place: a score row and the sliding schedule panel.
 * Each builder creates its plates and labels, adds the component to the outer plate and stores in
 * its fields the objects that change at run time. The texts and hidden badges set here are only
 * starting values. The caller chooses position and width, and the inner layout is worked out from
 * those.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/catalogue/WeeklyChallengesSchedule.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/weekly/WeeklyChallengeScoreEntry.h"
#include "game/ui/weekly/templates/WeeklyScreenBuilders.h"

#include <array>
#include <string>

namespace Zorvex::Project::UI {

namespace {

constexpr Engine::Color RewardColor{0.95f, 0.78f, 0.15f, 1.0f};
constexpr Engine::Color ClaimedColor{0.30f, 0.70f, 0.35f, 1.0f};
constexpr Engine::Color NewColor{0.90f, 0.20f, 0.25f, 1.0f};
// Indexed by place minus one without a check, so the list has to cover each index ScoreEntry is
// called with, 0 to 4 for five places.
constexpr std::array<const char*, 5> PlaceNames{"1ST", "2ND", "3RD", "4TH", "5TH"};

} // namespace

WeeklyChallengeScoreEntry& WeeklyScreenBuilders::ScoreEntry(Engine::Scene& scene, Engine::Transform& parent, int index,
                                                            glm::vec2 centre, float width) {
    using namespace Build;
    const std::string name = "ScoreEntry" + std::to_string(index + 1);
    Engine::Image& row = Plate(scene, name, &parent, Placement::Centred(centre, {width, RowHeight}), Palette::PanelLight);
    row.SetRaycastTarget(false);
    Engine::Transform* root = &row.GetTransform();
    auto* entry = row.GetSceneObject().AddComponent<WeeklyChallengeScoreEntry>();
    entry->_rootTransform = root;

    Label(scene, "Place", root, Placement::At({0.0f, 0.5f}, {20.0f, 0.0f}, {160.0f, 110.0f}), PlaceNames[static_cast<size_t>(index)],
          56, Engine::TextAnchor::MiddleLeft);
    // The score box takes a width that depends on the row: 1000 - 620 = 380 on the results screen,
    // 900 - 620 = 280 in the lobby.
    entry->_scoreText =
        &Label(scene, "Score", root, Placement::Centred({-40.0f, 0.0f}, {width - 620.0f, 110.0f}), "0", 64);

    // Shared by the reward and claimed plates, so showing one in place of the other moves nothing.
    const Placement badge = Placement::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {240.0f, 110.0f});
    Engine::Image& reward = Plate(scene, "Reward", root, badge, RewardColor);
    reward.SetRaycastTarget(false);
    entry->_rewardObject = &reward.GetSceneObject();
    entry->_rewardText =
        &Label(scene, "RewardText", &reward.GetTransform(), Placement::Inset(6.0f), "+0", 56, Engine::TextAnchor::MiddleCenter,
               Palette::TextDark);

    Engine::Image& claimed = Plate(scene, "Claimed", root, badge, ClaimedColor);
    claimed.SetRaycastTarget(false);
    entry->_claimedRewardObject = &claimed.GetSceneObject();
    entry->_claimedRewardText = &Label(scene, "ClaimedText", &claimed.GetTransform(),
                                       Placement::At({0.5f, 1.0f}, {0.0f, -6.0f}, {228.0f, 60.0f}), "+0", 44);
    Label(scene, "ClaimedLabel", &claimed.GetTransform(), Placement::At({0.5f, 0.0f}, {0.0f, 6.0f}, {228.0f, 40.0f}),
          "CLAIMED", 30);
    // A new row shows the open reward; the claimed plate is built after it and would cover it if
    // left on.
    claimed.GetSceneObject().SetActive(false);

    // The coins start from the reward badge.
    entry->_coinTransform = &Panel(scene, "CoinPoint", &reward.GetTransform(), Placement::Fill()).GetTransform();

    // The reward badge reaches from 20 to 260 inside the right edge, so an offset of 280 leaves a
    // gap of 20 between the two.
    Engine::Image& fresh = Plate(scene, "NewBadge", root, Placement::At({1.0f, 0.5f}, {-280.0f, 0.0f}, {160.0f, 80.0f}), NewColor);
    fresh.SetRaycastTarget(false);
    Label(scene, "NewText", &fresh.GetTransform(), Placement::Inset(4.0f), "NEW!", 40);
    entry->_newBadgeObject = &fresh.GetSceneObject();
    fresh.GetSceneObject().SetActive(false);
    return *entry;
}

WeeklyChallengesSchedule& WeeklyScreenBuilders::Schedule(Engine::Scene& scene, Engine::Transform& parent, float centreX,
                                                         float width) {
    using namespace Build;
    constexpr float tab = 120.0f;
    // The panel is taller than the slide by exactly the tab, so the offset `tab - height` below
    // equals -SLIDE_DISTANCE, and raising the panel by the slide brings its bottom level with the
    // screen's edge.
    const float height = WeeklyChallengesSchedule::SLIDE_DISTANCE + tab;
    // Shut, the tab's top sits `tab` above the bottom edge, whatever the screen's height; opening
    // raises the panel by the slide.
    Engine::Image& panel = Plate(scene, "Schedule", &parent, Placement::At({0.5f, 0.0f}, {centreX, tab - height}, {width, height}),
                                 Palette::Panel);
    auto* schedule = panel.GetSceneObject().AddComponent<WeeklyChallengesSchedule>();
    Engine::Transform* root = &panel.GetTransform();

    Engine::Button& button =
        ButtonPanel(scene, "ScheduleButton", root, Placement::At({0.5f, 1.0f}, {0.0f, 0.0f}, {width, tab}), "", Palette::ButtonSecondary);
    Label(scene, "Title", &button.GetTransform(), Placement::At({0.0f, 0.5f}, {30.0f, 0.0f}, {width - 360.0f, 100.0f}),
          "SCHEDULE", 52, Engine::TextAnchor::MiddleLeft);
    schedule->_titleDaysLeft = &Label(scene, "DaysLeft", &button.GetTransform(),
                                      Placement::At({1.0f, 0.5f}, {-130.0f, 0.0f}, {160.0f, 100.0f}), "0", 56);
    Engine::Image& arrow = Picture(scene, "DownArrow", &button.GetTransform(), Placement::At({1.0f, 0.5f}, {-30.0f, 0.0f}, {70.0f, 70.0f}),
                                   AssetPaths::Interface::IconPlay, Palette::Accent);
    // A quarter turn clockwise, which makes a right-pointing icon point down.
    arrow.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    schedule->_scheduleButton = &button;
    schedule->_downArrow = &arrow.GetSceneObject();

    // Three weeks below the tab: this week, next week, the week after.
    const float rowHeight = (WeeklyChallengesSchedule::SLIDE_DISTANCE - 60.0f) / 3.0f;
    const std::array<const char*, 3> titles{"THIS WEEK", "NEXT WEEK", "IN TWO WEEKS"};
    for (int week = 0; week < 3; ++week) {
        // The middle of the week's row, measured down from the panel's top: past the tab, a margin
        // of 30 and then half a row. The 60 taken off the slide before dividing by three covers
        // that margin and an equal one below the last row.
        const float y = -tab - 30.0f - rowHeight * (static_cast<float>(week) + 0.5f);
        // A square 20 smaller than the row, leaving 10 above and below. It ends at x = rowHeight +
        // 10, so the texts starting at rowHeight + 40 stand 30 clear of it.
        Engine::Image& thumb = Plate(scene, std::string("Week") + std::to_string(week), root,
                                          Placement::At({0.0f, 1.0f}, {30.0f, y + rowHeight / 2.0f - 10.0f},
                                                        {rowHeight - 20.0f, rowHeight - 20.0f}),
                                          Palette::PanelLight);
        thumb.SetRaycastTarget(false);
        Label(scene, "WeekTitle", root, Placement::At({0.0f, 1.0f}, {rowHeight + 40.0f, y + 40.0f}, {width - rowHeight - 70.0f, 70.0f}),
              titles[static_cast<size_t>(week)], 44, Engine::TextAnchor::MiddleLeft);
        if (week == 0) schedule->_nowImage = &thumb;
        if (week == 1) schedule->_nextImage = &thumb;
        if (week == 2) schedule->_nextNextImage = &thumb;
        // This week's row has no countdown of its own; the tab's DaysLeft label serves for it.
        if (week > 0) {
            Engine::Text& days = Label(scene, "WeekDays", root,
                                       Placement::At({0.0f, 1.0f}, {rowHeight + 40.0f, y - 40.0f}, {width - rowHeight - 70.0f, 70.0f}),
                                       "0 DAYS", 40, Engine::TextAnchor::MiddleLeft);
            (week == 1 ? schedule->_nextGameDaysLeft : schedule->_nextNextGameDaysLeft) = &days;
        }
    }
    return *schedule;
}

} // namespace Zorvex::Project::UI
