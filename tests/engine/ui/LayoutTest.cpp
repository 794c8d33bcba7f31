// Layout groups and fitters: where a grid, a row with child control and a fitted text put their rects; and the
// frame's layout, which runs only where a change marked it: it must end where a full layout ends after every kind
// of change, and leave a still screen alone.

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace vexatest {
namespace {

// Builds small interface trees under a test canvas, runs layout on them and compares the resulting
// rects with numbers worked out by hand or with a second, full layout. Group and fitter tests
// mostly call ForceRebuildLayoutImmediate on one root and read positions through TopLeftOf. Tests
// of marked layout go through Canvas::ForceUpdateCanvases or world steps instead, so that only
// changes which mark something are laid out. PlacementsOf takes snapshots of a whole tree for Same
// to compare, and CountingGroup shows how often a group ran. The last test leaves layout aside and
// checks the order in which canvases are drawn.
class LayoutTest : public UiFixture {
protected:
    GameObject* Panel(GameObject* parent, Vector2 size) {
        GameObject* o = UiBuilder::CreateRect(parent, "Panel", Anchor::TopLeft, {0, 0}, size);
        return o;
    }
    // The size and the centred place are only starting values. A group that controls its children
    // overwrites both, while one without child control keeps the size and moves the rect.
    GameObject* Child(GameObject* parent, Vector2 size) {
        return UiBuilder::CreateRect(parent, "Child", Anchor::Center, {0, 0}, size);
    }
    /// The child's rect corner (bottom-left) in its parent's top-left corner frame: x right, y down.
    static Vector2 TopLeftOf(const RectTransform& child) {
        // The child must have a parent rect, since the pointer is used unchecked. Both rects are
        // measured from their own pivots, so the pivots cancel out. With centred pivots, a 50 x 40
        // cell at local (-115, 75) in a 300 x 200 parent gives x = -115 - 25 + 150 = 10 and y =
        // 100 - (75 - 20 + 40) = 5. Scale and rotation are not taken into account.
        const RectTransform* parent = child.GetParentRect();
        const Rect p = parent->GetRect();
        const Vector3 local = child.GetTransform()->GetLocalPosition();
        const Rect r = child.GetRect();
        return {local.x + r.x - p.x, (p.y + p.height) - (local.y + r.y + r.height)};
    }
};

// Cells step by size plus spacing, 60 across and 50 down, from a first corner at (10, 5) set by
// the left and top padding. With the UpperRight corner the first cell is at x = 130, not at the
// panel's far edge: the order is mirrored inside the three-column block, which itself stays on the
// left.
TEST_F(LayoutTest, GridPlacesCellsRowByRowFromTheStartCorner) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vector2 expected[5]; // top-left corners of the five cells
    };
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         {{10, 5}, {70, 5}, {130, 5}, {10, 55}, {70, 55}}},
        {GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         {{130, 5}, {70, 5}, {10, 5}, {130, 55}, {70, 55}}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         {{10, 5}, {10, 55}, {70, 5}, {70, 55}, {130, 5}}},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        GameObject* panel = Panel(canvas, {300, 200});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 0, 5, 0});
        grid->SetCellSize({50, 40});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.axis == GridLayoutGroup::Axis::Horizontal ? GridLayoutGroup::Constraint::FixedColumnCount
                                                                        : GridLayoutGroup::Constraint::FixedRowCount);
        // Five cells in 3 columns need 2 rows, and 2 fixed rows need 3 columns, so each case fills
        // the same 3 x 2 block and expects the same preferred height: 5 + 40 + 10 + 40 = 95.
        grid->SetConstraintCount(c.axis == GridLayoutGroup::Axis::Horizontal ? 3 : 2);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) {
            // The starting size of 7 x 7 differs from the cell size, so the size check below
            // passes only if the grid resized the child.
            cells.push_back(Child(panel, {7, 7})->GetComponent<RectTransform>());
        }
        // No frame has run since the children were made, so the layout has to be forced before any
        // rect is read.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel->GetComponent<RectTransform>());
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cells[i]->GetRect().Size(), Vector2(50, 40));
            const Vector2 at = TopLeftOf(*cells[i]);
            EXPECT_NEAR(at.x, c.expected[i].x, 0.01f);
            EXPECT_NEAR(at.y, c.expected[i].y, 0.01f);
        }
        // The grid asks for its rows: 2 rows of 40 with 10 between, plus the top padding.
        EXPECT_NEAR(grid->GetPreferredHeight(), c.axis == GridLayoutGroup::Axis::Horizontal ? 95.0f : 95.0f, 0.01f);
        // Removed at once, so that the next case's panel does not share the canvas with this one.
        Object::DestroyImmediate(panel);
    }
}

// No constraint is set, so the column count comes from the panel's width. Two columns take 50 + 10
// + 50 = 110, and the third cell wraps to the second row at y = 50 + 10 = 60.
TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = Panel(canvas, {160, 300});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 50});
    grid->SetSpacing({10, 10});
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(Child(panel, {1, 1})->GetComponent<RectTransform>());
    }
    world->Step(1); // the UI system lays out every frame
    // 160 wide holds two columns (110; three need 170) and centres them: (160 - 110) / 2 = 25.
    EXPECT_NEAR(TopLeftOf(*cells[0]).x, 25.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(*cells[1]).x, 85.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(*cells[2]).x, 25.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(*cells[2]).y, 60.0f, 0.01f);
}

// Covers both sides of the sharing rule: a row wider than its children's preferred sizes, then the
// same row made too narrow for them.
TEST_F(LayoutTest, HorizontalGroupWithChildControlSharesWidthByPreferredAndFlexibleSizes) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = Panel(canvas, {400, 60});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    // With forced expansion off, surplus width goes only to children with a flexible width, so the
    // first child stays at 100. Height is still expanded, which gives each child 60 - 5 - 5 = 50.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(true);
    // Each child starts 1 x 1 and gets its width wishes from a LayoutElement, so the widths
    // checked below can come only from the group.
    auto element = [&](float preferred, float flexible) {
        GameObject* c = Child(row, {1, 1});
        auto* e = c->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferred);
        e->SetFlexibleWidth(flexible);
        return c->GetComponent<RectTransform>();
    };
    RectTransform* fixed = element(100, 0);
    RectTransform* grows = element(50, 1);
    RectTransform* growsTwice = element(50, 2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetComponent<RectTransform>());
    // Surplus 400 - (20 + 200 + 40) = 140 goes to the flexible children 1 : 2.
    EXPECT_NEAR(fixed->GetRect().width, 100.0f, 0.01f);
    EXPECT_NEAR(grows->GetRect().width, 50.0f + 140.0f / 3.0f, 0.01f);
    EXPECT_NEAR(growsTwice->GetRect().width, 50.0f + 280.0f / 3.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(*fixed).x, 10.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(*grows).x, 130.0f, 0.01f);
    // Each start is the previous child's end plus the spacing: 10 + 100 + 20 = 130, then 130 +
    // 96.67 + 20 = 246.67. The last child is 143.33 wide and ends at 390, exactly the right
    // padding short of 400.
    EXPECT_NEAR(TopLeftOf(*growsTwice).x, 130.0f + 50.0f + 140.0f / 3.0f + 20.0f, 0.01f);
    // Heights fill the row less the padding.
    EXPECT_NEAR(fixed->GetRect().height, 50.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(*fixed).y, 5.0f, 0.01f);

    // Too narrow for the preferred sizes: children shrink towards their minimum (0 here) in proportion.
    row->GetComponent<RectTransform>()->SetSizeDelta({120, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetComponent<RectTransform>());
    // Padding and spacing are taken off first and do not shrink: 120 - 20 - 40 leaves 60 for a
    // preferred total of 200. Each child gets 60 / 200 = 0.3 of its wish, so 100 becomes 30 and 50
    // becomes 15.
    const float inner = 120.0f - 20.0f - 40.0f;
    EXPECT_NEAR(fixed->GetRect().width, 100.0f * inner / 200.0f, 0.01f);
    EXPECT_NEAR(grows->GetRect().width, 50.0f * inner / 200.0f, 0.01f);
}

// With control and expansion off on both axes, the group may only position its children. They take
// 40 + 10 + 60 = 110 of the 300, so right alignment starts the first at 190 and the second at 240.
TEST_F(LayoutTest, HorizontalGroupWithoutChildControlOnlyMovesChildren) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = Panel(canvas, {300, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    RectTransform* a = Child(row, {40, 20})->GetComponent<RectTransform>();
    RectTransform* b = Child(row, {60, 30})->GetComponent<RectTransform>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetComponent<RectTransform>());
    EXPECT_EQ(a->GetRect().Size(), Vector2(40, 20));
    EXPECT_EQ(b->GetRect().Size(), Vector2(60, 30));
    EXPECT_NEAR(TopLeftOf(*a).x, 300.0f - 110.0f, 0.01f); // right aligned
    EXPECT_NEAR(TopLeftOf(*b).x, 300.0f - 60.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(*a).y, 40.0f, 0.01f); // middle: (100 - 20) / 2
}

TEST_F(LayoutTest, ContentSizeFitterSizesToTextAndToAGroupOfTexts) {
    GameObject* canvas = MakeCanvas();
    Text* label = UiBuilder::CreateText(canvas, "Label", Anchor::Center, {0, 0}, {10, 10}, "Hello", 30);
    auto* fitter = label->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label->GetRectTransform());
    // Kept as the yardstick for the longer text below. The label was created 10 wide, so a width
    // above 60 already shows that the fitter replaced it.
    const float oneWord = label->GetRectTransform()->GetRect().width;
    EXPECT_GT(oneWord, 60.0f);
    EXPECT_NEAR(label->GetRectTransform()->GetRect().height, label->GetPreferredHeight(), 0.01f);
    label->SetText("Hello Hello");
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label->GetRectTransform());
    // Two words and the space between them must be wider than twice one word, which holds without
    // knowing the font's exact widths.
    EXPECT_GT(label->GetRectTransform()->GetRect().width, 2.0f * oneWord);

    // A column of wrapped texts: fixed width, height fitted to the texts.
    GameObject* column = UiBuilder::CreateRect(canvas, "Column", Anchor::Top, {0, 0}, {120, 10});
    // Child control is left at its default, so the group widens the 1 x 1 texts to the column's
    // 120. That width has to be settled before heights are asked for, because a wrapped text's
    // height depends on it.
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    auto* columnFitter = column->AddComponent<ContentSizeFitter>();
    columnFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* shortText = UiBuilder::CreateText(column, "Short", Anchor::Center, {0, 0}, {1, 1}, "One", 20);
    Text* longText =
        UiBuilder::CreateText(column, "Long", Anchor::Center, {0, 0}, {1, 1}, "Several words that wrap over lines", 20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column->GetComponent<RectTransform>());
    const float shortHeight = shortText->GetRectTransform()->GetRect().height;
    const float longHeight = longText->GetRectTransform()->GetRect().height;
    EXPECT_NEAR(longText->GetRectTransform()->GetRect().width, 120.0f, 0.01f);
    EXPECT_GT(longHeight, 2.5f * shortHeight); // wrapped at the column's width
    // The fitted height is the sum of both texts and the single gap of 4 between them; the group
    // has no padding.
    EXPECT_NEAR(column->GetComponent<RectTransform>()->GetRect().height, shortHeight + longHeight + 4.0f, 0.01f);
}

/// A layout group that counts its layouts and places nothing.
class CountingGroup : public Behaviour, public ILayoutController {
public:
    // Only the horizontal pass counts, so a layout that runs both passes adds one and not two.
    void SetLayoutHorizontal() override { ++layouts; }
    void SetLayoutVertical() override {}
    int layouts = 0;
};

/// Rects and places of every object below a root, in hierarchy order.
struct Placement {
    // The name is compared too, so two snapshots differ when objects change order even if the
    // rects at each position in the list are equal.
    std::string name;
    Rect rect;
    // The position is relative to the parent: moving a panel alters its own entry but not those of
    // its children.
    Vector3 local;
};
void Collect(GameObject* o, std::vector<Placement>& out) {
    // An object without a RectTransform adds no entry, but the walk still goes on to its children.
    if (const RectTransform* rt = RectTransform::Of(o)) {
        out.push_back({o->GetName(), rt->GetRect(), o->GetTransform()->GetLocalPosition()});
    }
    for (GameObject* child : o->Children()) {
        Collect(child, out);
    }
}
std::vector<Placement> PlacementsOf(GameObject* root) {
    std::vector<Placement> out;
    Collect(root, out);
    return out;
}
// Snapshots are compared entry by entry with the types' own equality and no added tolerance. The
// size check comes first because the loop indexes both lists by the length of the first.
bool Same(const std::vector<Placement>& a, const std::vector<Placement>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || !(a[i].rect == b[i].rect) || !(a[i].local == b[i].local)) {
            return false;
        }
    }
    return true;
}

/// A screen of the three kinds of layout: a fitted column of texts, a row of sized elements, a stretched grid.
struct MarkedScreen {
    // These pointers do not own their objects, which live in the scene under the canvas. A change
    // may destroy one of them, as the destroyed child case does to the label, so after the change
    // only the canvas is used.
    GameObject* canvas = nullptr;
    GameObject* column = nullptr;
    Text* label = nullptr;
    GameObject* row = nullptr;
    HorizontalLayoutGroup* rowGroup = nullptr;
    LayoutElement* element = nullptr;
    GameObject* rowChild = nullptr;
    GridLayoutGroup* grid = nullptr;
};

// Each case builds a new screen and takes three snapshots: settled, after the change with marked
// layout, and after a forced full layout. The last two must agree, and the first must differ from
// the second.
TEST_F(LayoutTest, MarkedLayoutEndsWhereAFullLayoutEndsAfterEveryKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(MarkedScreen&)> change;
    };
    const Case cases[] = {
        {"text", [](MarkedScreen& s) { s.label->SetText("A much longer line of text that wraps"); }},
        {"font size", [](MarkedScreen& s) { s.label->SetFontSize(40); }},
        {"preferred width", [](MarkedScreen& s) { s.element->SetPreferredWidth(150); }},
        {"ignore layout", [](MarkedScreen& s) { s.element->SetIgnoreLayout(true); }},
        {"deactivated child", [](MarkedScreen& s) { s.rowChild->SetActive(false); }},
        {"child moved out", [](MarkedScreen& s) { s.rowChild->GetTransform()->SetParent(s.column->GetTransform()); }},
        {"sibling order", [](MarkedScreen& s) { s.rowChild->GetTransform()->SetAsFirstSibling(); }},
        {"spacing", [](MarkedScreen& s) { s.rowGroup->SetSpacing(30); }},
        {"padding",
         [](MarkedScreen& s) {
             s.rowGroup->SetPadding({20, 5, 3, 3});
         }},
        {"group enabled again",
         [](MarkedScreen& s) {
             // The preferred width changes while the group is off, and an update follows it. When
             // the group is turned on again, that change has already been through an update, so
             // enabling must itself mark the layout for the new width to show.
             s.rowGroup->SetEnabled(false);
             Canvas::ForceUpdateCanvases();
             s.element->SetPreferredWidth(150);
             Canvas::ForceUpdateCanvases();
             s.rowGroup->SetEnabled(true);
         }},
        {"element added",
         [](MarkedScreen& s) { s.label->GetGameObject()->AddComponent<LayoutElement>()->SetMinHeight(90); }},
        {"child destroyed", [](MarkedScreen& s) { Object::DestroyImmediate(s.label->GetGameObject()); }},
        {"child created",
         [](MarkedScreen& s) {
             UiBuilder::CreateText(s.column, "New", Anchor::Center, {0, 0}, {1, 1}, "Another line", 20);
         }},
        {"cell size",
         [](MarkedScreen& s) {
             s.grid->SetCellSize({70, 30});
         }},
        {"screen size", [](MarkedScreen&) { Display::SetSize(250, 500); }},
        {"scale factor", [](MarkedScreen& s) { s.canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set back before each canvas is made, because the screen size case leaves the display at
        // 250 x 500 for the case after it.
        Display::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        MarkedScreen s;
        s.canvas = MakeCanvas();
        s.column = UiBuilder::CreateRect(s.canvas, "Column", Anchor::TopLeft, {0, 0}, {120, 10});
        auto* columnGroup = s.column->AddComponent<VerticalLayoutGroup>();
        columnGroup->SetChildForceExpandHeight(false);
        s.column->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        s.label = UiBuilder::CreateText(s.column, "Label", Anchor::Center, {0, 0}, {1, 1}, "One", 20);
        UiBuilder::CreateText(s.column, "Second", Anchor::Center, {0, 0}, {1, 1}, "Two words", 20);
        s.row = UiBuilder::CreateRect(s.canvas, "Row", Anchor::Bottom, {0, 0}, {300, 40});
        s.rowGroup = s.row->AddComponent<HorizontalLayoutGroup>();
        s.rowGroup->SetChildForceExpandWidth(false);
        for (int i = 0; i < 3; ++i) {
            GameObject* child = Child(s.row, {1, 1});
            auto* e = child->AddComponent<LayoutElement>();
            // The widths 40, 50 and 60 all differ, so reordering or removing a child shifts its
            // neighbours visibly.
            e->SetPreferredWidth(40.0f + 10.0f * i);
            if (i == 0) {
                s.element = e;
            } else if (i == 1) {
                // The second child is used for the reordering case: moving the first child to the
                // front would change nothing, and the check that something moved would fail.
                s.rowChild = child;
            }
        }
        // The area is stretched, so its rect follows the canvas, and the grid, which has no
        // constraint, has to choose its columns again when the screen size or the scale changes.
        GameObject* area = UiBuilder::CreateRect(s.canvas, "Area", Anchor::Stretch, {150, 60}, {10, 60});
        s.grid = area->AddComponent<GridLayoutGroup>();
        s.grid->SetCellSize({40, 20});
        for (int i = 0; i < 7; ++i) {
            Child(area, {1, 1});
        }
        // Settles the new screen first. Without this the first snapshot would hold unplaced 1 x 1
        // rects, and every case would seem to have moved something.
        Canvas::ForceUpdateCanvases();
        const std::vector<Placement> before = PlacementsOf(s.canvas);

        c.change(s);
        Canvas::ForceUpdateCanvases(); // the frame's marked layout
        const std::vector<Placement> marked = PlacementsOf(s.canvas);
        // The full layout must come after the marked snapshot. Run earlier, it would place
        // whatever the marked layout had missed and hide the difference.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*s.canvas->GetComponent<RectTransform>());
        const std::vector<Placement> full = PlacementsOf(s.canvas);
        EXPECT_FALSE(Same(before, marked)) << "the change moved nothing: the case tests nothing";
        EXPECT_TRUE(Same(marked, full)) << "a change was not laid out by the frame's layout";
        Object::DestroyImmediate(s.canvas);
    }
}

TEST_F(LayoutTest, AStillScreenIsNotLaidOutAgainAndAChangeLaysOutOnlyItsOwnGroup) {
    GameObject* canvas = MakeCanvas();
    // Makes a panel with a counting group and one child whose LayoutElement can be changed. The
    // two panels are siblings, so a change below one gives the other no reason to run.
    auto group = [&](const char* name) {
        GameObject* panel = UiBuilder::CreateRect(canvas, name, Anchor::Center, {0, 0}, {100, 100});
        auto* counter = panel->AddComponent<CountingGroup>();
        GameObject* inner = UiBuilder::CreateRect(panel, "Inner", Anchor::Center, {0, 0}, {10, 10});
        return std::pair{counter, inner->AddComponent<LayoutElement>()};
    };
    auto [a, aElement] = group("A");
    auto [b, bElement] = group("B");
    world->Step(2);
    // The counts so far are taken as a baseline, since the number of layouts needed to settle is
    // not fixed; the checks below look only at what is added to them.
    const int aLayouts = a->layouts, bLayouts = b->layouts;
    EXPECT_GE(aLayouts, 1);
    world->Step(10);
    EXPECT_EQ(a->layouts, aLayouts) << "a still screen was laid out again";
    EXPECT_EQ(b->layouts, bLayouts);

    aElement->SetPreferredWidth(30);
    world->Step(1);
    EXPECT_EQ(a->layouts, aLayouts + 1);
    EXPECT_EQ(b->layouts, bLayouts) << "a change in one group laid out the other";
    aElement->SetPreferredWidth(30); // the same value again marks nothing
    // Deactivating the child must still reach the group above it. Both edits go into one step, so
    // that step must add one layout to the second group and none to the first.
    bElement->GetGameObject()->SetActive(false);
    world->Step(1);
    EXPECT_EQ(a->layouts, aLayouts + 1);
    EXPECT_EQ(b->layouts, bLayouts + 1);
}

// Canvases of one sorting order draw the world's first, farthest from their camera first, so that a label in front
// covers the one behind it whole; screen canvases keep their creation order after them.
TEST_F(UiFixture, WorldCanvasesDrawFarthestFirstBeforeTheScreensOfTheirOrder) {
    // The camera's object is never moved, while the labels are placed along z at 3, 9 and 6, so
    // their depth alone sets their order.
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* camera = eye->AddComponent<engine::Camera>();
    const auto label = [&](const std::string& name, float z) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->SetWorldCamera(camera);
        object->GetTransform()->SetPosition({0.0f, 0.0f, z});
        return canvas;
    };
    // The screen canvas is created first yet expected last, and the labels are created near, far,
    // middle. Creation order alone therefore cannot produce the expected result.
    engine::Canvas* screen = MakeCanvas("Screen")->GetComponent<engine::Canvas>();
    engine::Canvas* near = label("Near", 3.0f);
    engine::Canvas* far = label("Far", 9.0f);
    engine::Canvas* middle = label("Middle", 6.0f);
    std::vector<engine::Canvas*> order;
    // The list may hold other canvases, so only the four made here are kept, in the order they
    // come. No frame is stepped before this call, so the order has to reflect the positions as
    // just set.
    for (engine::Canvas* c : engine::CanvasTraversal::SortingCanvases()) {
        if (c == screen || c == near || c == far || c == middle) {
            order.push_back(c);
        }
    }
    EXPECT_EQ(order, (std::vector<engine::Canvas*>{far, middle, near, screen}));
}

} // namespace
} // namespace vexatest
