// The wheel window's default layout: after a spin to any outcome the pointer rests inside a slice that the wheel
// picture draws for that outcome, read from the slices declared in the picture's vector source; an animated spin
// rests where the immediate placement does; the built buttons reach the owner.

#include "core/EconomySettings.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace menutest {
namespace {

using namespace Vexa;

/// One slice as the wheel picture draws it: its outcome and its span, degrees clockwise from the picture's top.
struct DrawnSlice {
    std::string outcome;
    float from = 0.0f;
    float to = 0.0f;
};

std::vector<DrawnSlice> ReadDrawnSlices() {
    const std::filesystem::path svg =
        std::filesystem::path(VEXA_ASSETS_DIR).parent_path() / "content" / "ui" / "menu-wof-wheel.svg";
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::regex slice(R"re(data-outcome="(\w+)"[^>]*data-from="(-?[\d.]+)" data-to="(-?[\d.]+)")re");
    std::vector<DrawnSlice> slices;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), slice); it != std::sregex_iterator(); ++it) {
        slices.push_back({(*it)[1].str(), std::stof((*it)[2].str()), std::stof((*it)[3].str())});
    }
    return slices;
}

const char* OutcomeName(WOFOption option) {
    switch (option) {
    case WOFOption::Level:
        return "Level";
    case WOFOption::Bonus:
        return "Bonus";
    case WOFOption::Challenge:
        return "Challenge";
    case WOFOption::Race:
        return "Race";
    case WOFOption::Coins:
        return "Coins";
    }
    return "";
}

float Wrap360(float degrees) {
    const float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

class WheelScreenTest : public MenuFixture {
protected:
    ScreenWOF& screen() { return *ui->screenWOF; }

    /// The point of the wheel picture under the pointer's tip, degrees clockwise from the picture's top: the
    /// pointer's direction from the wheel's centre, taken into the wheel's turned frame.
    float AngleUnderPointer() {
        WheelOfFortune* wof = screen().wof;
        const engine::Vector2 p = wof->wheelNudge->GetAnchoredPosition() - wof->wheel->GetAnchoredPosition();
        const engine::Quaternion turn = wof->wheel->GetTransform()->GetLocalRotation();
        const engine::Vector3 local = engine::Quaternion::Inverse(turn) * engine::Vector3{p.x, p.y, 0.0f};
        return Wrap360(std::atan2(local.x, local.y) * 180.0f / 3.14159265f);
    }

    /// The drawn slice under the pointer and how far inside it the pointer is, degrees.
    const DrawnSlice* SliceUnderPointer(const std::vector<DrawnSlice>& slices, float* margin) {
        const float a = AngleUnderPointer();
        for (const DrawnSlice& s : slices) {
            const float into = Wrap360(a - s.from);
            if (into < s.to - s.from) {
                *margin = std::min(into, s.to - s.from - into);
                return &s;
            }
        }
        return nullptr;
    }
};

TEST_F(WheelScreenTest, EverySpinOfTheSequenceRestsOnASliceDrawnForItsOutcome) {
    const std::vector<DrawnSlice> slices = ReadDrawnSlices();
    screen().EnsureInit();
    ASSERT_EQ(slices.size(), screen().wof->optionsSplits.size()) << "one drawn slice per options entry";
    const int count = static_cast<int>(EconomySettings::wofProgression.size());
    // Two rounds of the sequence: every spin count meets every stop step of its slice.
    for (int spins = 1; spins <= 2 * count; ++spins) {
        const WOFOption option = EconomySettings::wofProgression[static_cast<size_t>(spins % count)];
        SCOPED_TRACE("spin " + std::to_string(spins) + ", " + OutcomeName(option));
        screen().SpinTo(option, spins, false);
        float margin = 0.0f;
        const DrawnSlice* slice = SliceUnderPointer(slices, &margin);
        ASSERT_NE(slice, nullptr);
        EXPECT_EQ(slice->outcome, OutcomeName(option));
        EXPECT_GE(margin, 5.0f) << "the pointer stops clear of the slice's border";
    }
}

TEST_F(WheelScreenTest, AnimatedSpinRestsWhereThePlacementDoesAndReportsOnce) {
    int completed = 0;
    screen().Show(true);
    screen().SetActions(nullptr, nullptr, nullptr, nullptr, [&completed] { ++completed; });
    for (const auto& [option, spins] : {std::pair{WOFOption::Coins, 1}, std::pair{WOFOption::Challenge, 7}}) {
        screen().SpinTo(option, spins, false);
        const float placed = AngleUnderPointer();
        completed = 0;
        screen().SpinTo(option, spins, true);
        Run(0.5f);
        EXPECT_EQ(completed, 0) << "still turning";
        Run(screen().wof->spinDuration);
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(AngleUnderPointer(), placed, 0.5f);
    }
}

TEST_F(WheelScreenTest, BuiltButtonsReachTheOwnerAndTheTemplateCloseButtonIsGone) {
    std::vector<std::string> calls;
    screen().Show(true);
    screen().SetActions([&] { calls.push_back("spin"); }, [&] { calls.push_back("again"); },
                        [&] { calls.push_back("play"); }, [&] { calls.push_back("exit"); }, nullptr);
    EXPECT_EQ(screen().closeButton, nullptr) << "the only way out is the exit the owner locks during a spin";
    for (UIButton* b : {screen().buttonSpin, screen().buttonSpinAgain, screen().buttonPlay, screen().buttonExit}) {
        ASSERT_NE(b, nullptr);
        b->button->onClick.Invoke();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"spin", "again", "play", "exit"}));
}

} // namespace
} // namespace menutest
