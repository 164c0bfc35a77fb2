/*
 * Drives a plain QListView and a UniformListView through the same steps and compares them after
 * each one, so the plain view serves as the expected result. Difference lets pending events run,
 * then gives the first mismatch as text, empty when the two agree. The fixture tests feed both
 * from one string model and carry the state of one step into the next. The last test works without
 * the plain view: a model that notes the rows it is asked for shows how little the view reads.
 */
#include "ui/qt/UniformListView.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/qt/Fonts.h"

// The view lays out only what it shows; everything it shows and does must be what QListView
// does with rows of one size. The two side by side on one model, in one window, as the program
// places its list.
namespace torvela {
namespace {

// A longAt outside 0 to count - 1 leaves all titles short. Where the long one stands matters: with
// rows of one size, the row that is measured decides the width of them all.
QStringList Titles(int count, int longAt) {
    QStringList titles;
    for (int i = 0; i < count; ++i) {
        titles.append(QStringLiteral("アイテム %1").arg(i));
    }
    if (longAt >= 0 && longAt < count) {
        titles[longAt] =
            QStringLiteral("とても長いタイトルのアイテムはリストの幅に収まらない %1").arg(longAt);
    }
    return titles;
}

class UniformListViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the views become children, so both inherit the font and with it the same row
        // height.
        window.setFont(GothicFont(9));
        window.resize(400, 360);
        reference.setUniformItemSizes(true);
        for (QListView* view :
             {static_cast<QListView*>(&reference), static_cast<QListView*>(&view)}) {
            // Done while the window is still hidden, so that window.show() shows both views; a
            // child added to a visible window stays hidden until it is shown itself.
            view->setParent(&window);
            view->setModel(&model);
            view->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        reference.setGeometry(8, 8, 185, 340);
        view.setGeometry(200, 8, 185, 340);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Resetting the shared model clears the current row in both views. Each view has its own
    // selection model, so the current row is set on each; a negative current leaves them without
    // one.
    void Fill(const QStringList& titles, int current) {
        model.setStringList(titles);
        for (QListView* each :
             {static_cast<QListView*>(&reference), static_cast<QListView*>(&view)}) {
            if (current >= 0) {
                each->setCurrentIndex(model.index(current));
            }
        }
        QTest::qWait(0);
    }

    // Everything the two show and answer alike, or what differs.
    std::string Difference() {
        // Item views put off part of their layout to the event loop; reading them before it has
        // run could compare a settled view with an unsettled one.
        QCoreApplication::processEvents();
        const auto bars = [](const QListView& v) {
            std::vector<int> values;
            for (const QScrollBar* bar : {v.horizontalScrollBar(), v.verticalScrollBar()}) {
                values.insert(values.end(),
                              {bar->minimum(), bar->maximum(), bar->value(), bar->pageStep(),
                               bar->singleStep(), bar->isVisible() ? 1 : 0});
            }
            return values;
        };
        if (bars(reference) != bars(view)) {
            return "scroll bars";
        }
        if (reference.viewport()->geometry() != view.viewport()->geometry()) {
            return "viewport";
        }
        if (reference.currentIndex() != view.currentIndex()) {
            return "current row " + std::to_string(reference.currentIndex().row()) + " against " +
                   std::to_string(view.currentIndex().row());
        }
        // Takes about a hundred rows of a long list: 30000 rows give a step of 309 and so 98 rows.
        // Below 194 rows the step is 1, and max keeps it from being 0, which would never end the
        // loop.
        for (int row = 0; row < model.rowCount(); row += std::max(1, model.rowCount() / 97)) {
            if (reference.visualRect(model.index(row)) != view.visualRect(model.index(row))) {
                return "the place of row " + std::to_string(row);
            }
        }
        // Starts above the viewport and goes on past the bottom of a view 340 high, so points that
        // lie on no row must be answered alike too.
        for (int y = -2; y < 345; y += 3) {
            for (const int x : {0, 90, 183}) {
                if (reference.indexAt(QPoint(x, y)) != view.indexAt(QPoint(x, y))) {
                    return "the row at " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        // Each painted as it looks with the focus, which only one can have at a time.
        reference.setFocus();
        const QImage referencePixels = reference.grab().toImage();
        view.setFocus();
        const QImage pixels = view.grab().toImage();
        if (referencePixels != pixels) {
            // The names are fixed, so a later mismatch overwrites these pictures and they show the
            // last one.
            referencePixels.save(QStringLiteral("/tmp/ulv-reference.png"));
            pixels.save(QStringLiteral("/tmp/ulv-view.png"));
            return "pixels";
        }
        return "";
    }

    // Members are destroyed in reverse order: the views go first and leave their parent, so the
    // window never tries to delete them, and the model outlives both.
    QWidget window;
    QStringListModel model;
    QListView reference;
    UniformListView view;
};

TEST_F(UniformListViewTest, ShowsWhatQListViewShowsAtEverySize) {
    for (const int count : {0, 1, 2, 21, 22, 23, 24, 1000, 30000}) {
        for (const int longAt : {-1, 0, count - 1}) {
            SCOPED_TRACE(std::to_string(count) + " rows, long at " + std::to_string(longAt));
            // An empty list has no row to make current, hence -1; none of its three longAt values
            // falls inside the list either.
            Fill(Titles(count, longAt), count > 0 ? 0 : -1);
            EXPECT_EQ(Difference(), "");
        }
    }
}

// Every key that moves the current row, from several places, and clicks, scrolls and resizes.
TEST_F(UniformListViewTest, MovesAndScrollsAsQListViewDoes) {
    // The long title is on the last row, the one that sizes them all, so there is width to scroll
    // across.
    Fill(Titles(1000, 999), 0);
    const std::vector<Qt::Key> keys = {
        Qt::Key_Down,     Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up,       Qt::Key_PageUp,
        Qt::Key_End,      Qt::Key_PageUp,   Qt::Key_PageUp,   Qt::Key_Up,       Qt::Key_Home,
        Qt::Key_PageUp,   Qt::Key_Left,     Qt::Key_Right,    Qt::Key_PageDown, Qt::Key_End,
        Qt::Key_PageDown, Qt::Key_Down};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        // The key goes straight to the widget named, which need not have the focus; Difference
        // leaves that on the second view.
        QTest::keyClick(&reference, keys[i]);
        QTest::keyClick(&view, keys[i]);
        EXPECT_EQ(Difference(), "");
    }
    struct Act {
        const char* what;
        std::function<void(QListView&)> act;
    };
    // The order counts, as each act starts where the one before ended: after "narrower" the rest
    // run at 150 by 200.
    const Act acts[] = {
        {"click",
         [](QListView& v) {
             QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, {40, 100});
         }},
        {"scroll", [](QListView& v) { v.verticalScrollBar()->setValue(500); }},
        {"click below",
         [](QListView& v) {
             QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, {40, 330});
         }},
        {"scroll across", [](QListView& v) { v.horizontalScrollBar()->setValue(60); }},
        {"to the bottom",
         [](QListView& v) {
             v.scrollTo(v.model()->index(900, 0), QAbstractItemView::PositionAtBottom);
         }},
        {"to the centre",
         [](QListView& v) {
             v.scrollTo(v.model()->index(300, 0), QAbstractItemView::PositionAtCenter);
         }},
        {"into view", [](QListView& v) { v.scrollTo(v.model()->index(2, 0)); }},
        {"narrower", [](QListView& v) { v.resize(150, 200); }},
        {"wheel",
         [](QListView& v) {
             // A delta of -240 is two notches of 120 towards the end of the list.
             QWheelEvent wheel(QPointF(40, 40), v.viewport()->mapToGlobal(QPointF(40, 40)), {},
                               {0, -240}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(v.viewport(), &wheel);
         }},
        {"page down there", [](QListView& v) { QTest::keyClick(&v, Qt::Key_PageDown); }},
        // A press on a row cut off at the bottom scrolls it into view a moment later, unless the
        // wheel turned first.
        {"click cut off, then the wheel",
         [](QListView& v) {
             QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, {40, v.viewport()->height() - 2});
             QWheelEvent wheel(QPointF(40, 40), v.viewport()->mapToGlobal(QPointF(40, 40)), {},
                               {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(v.viewport(), &wheel);
             // Waits longer than the double-click interval that times the delayed scroll, so a
             // scroll the wheel failed to cancel would show in the comparison.
             QTest::qWait(QApplication::doubleClickInterval() + 300);
         }},
        {"click cut off",
         [](QListView& v) {
             QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, {40, v.viewport()->height() - 2});
             QTest::qWait(QApplication::doubleClickInterval() + 300);
         }},
    };
    for (const Act& act : acts) {
        SCOPED_TRACE(act.what);
        act.act(reference);
        act.act(view);
        EXPECT_EQ(Difference(), "");
    }
}

// Rows that count every time the view asks for one.
class CountingModel : public QAbstractListModel {
  public:
    explicit CountingModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex& index, int role) const override {
        // Noted before the role is looked at, so a question about size or font counts as well. The
        // set tells which rows were asked for, not how often.
        asked.insert(index.row());
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("アイテム %1").arg(index.row()))
                                       : QVariant();
    }
    mutable std::set<int> asked;

  private:
    int rows_;
};

// However many rows there are, the view lays out and paints what it shows: it asks for those
// rows and the last, by which it sizes them all, and for no other, also once it scrolls.
TEST(UniformListViewRows, AsksOnlyForTheRowsItShowsAndTheLast) {
    for (const int count : {30, 300000}) {
        SCOPED_TRACE(count);
        CountingModel model(count);
        UniformListView view;
        view.setFont(GothicFont(9));
        view.setModel(&model);
        view.resize(185, 340);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        const int shown = view.viewport()->height() / view.visualRect(model.index(0, 0)).height();
        ASSERT_GT(shown, 10);
        // The rows from the top one shown, and the last.
        const auto shownFrom = [&](int top) {
            std::set<int> rows = {count - 1};
            // One row more than fits whole, for the one cut off at the bottom: with a viewport of
            // 338 and rows of 15, 22 fit and the last 8 pixels show a 23rd.
            for (int row = top; row <= top + shown && row < count; ++row) {
                rows.insert(row);
            }
            return rows;
        };
        const auto onlyShown = [&](int top) {
            const std::set<int> expected = shownFrom(top);
            // Passes when the rows asked for are a subset of those expected; std::includes needs
            // both ranges sorted, as sets are.
            return std::includes(expected.begin(), expected.end(), model.asked.begin(),
                                 model.asked.end());
        };
        EXPECT_TRUE(onlyShown(0));

        // Forgets the rows of the first layout, which would not belong to the new place.
        model.asked.clear();
        view.scrollTo(model.index(count / 2, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        // No rows at all would pass as a subset, so this makes sure that scrolling did make the
        // view ask.
        EXPECT_FALSE(model.asked.empty());
        // Read back rather than taken as count / 2, because a short list cannot scroll that far:
        // of 30 rows with 22 fitting, row 8 is the furthest that can be on top, not 15.
        const int top = view.indexAt(QPoint(1, 1)).row();
        EXPECT_TRUE(onlyShown(top)) << "from row " << top;
    }
}

}  // namespace
}  // namespace torvela
