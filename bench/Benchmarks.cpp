// The figures of the program against their floors, on generated folders of items.
//
//   torvela_bench [--sizes=1,1000,32767] [--listing-sizes=100000] [--runs=N] [--once]
//                 [--folders=ROOT] [--instructions] [benchmark flags]
//
// Each figure F has its floors at the same size: F_floor, which does the same work with the
// least code and shares none with the program (bench/FloorWindow.h, bench/FloorFiles.h,
// bench/list/FloorList.h), and for the saves F_floor_nodirsync beside it. Wall time: each figure
// runs right before its floors, N times over, so that every pair sees the same state of the
// machine.
// --instructions instead runs each one for a few steps under callgrind's count (see
// bench/Instructions.h). scripts/bench.sh prints the ratios.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/FloorFiles.h"
#include "bench/FloorWindow.h"
#include "bench/Instructions.h"
#include "bench/ItemFolder.h"
#include "bench/Windows.h"
#include "bench/list/FloorList.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/NameList.h"
#include "ui/main/Buttons.h"
#include "ui/qt/ItemListView.h"

namespace torvela::bench {
namespace {

// The program sorts what a list shows first and the rest after the paint: a figure of its own
// ends where every row is in order, as the floor's does.
void ReadMiddleRow(QAbstractItemView& list) {
    QAbstractItemModel& model = *list.model();
    benchmark::DoNotOptimize(model.index(model.rowCount() / 2, 0).data());
}

// Each figure sets itself up in its constructor; Step() is one round of what it measures, and
// Problem() says what went wrong, if anything, once the steps are done.

struct ListTitles {
    explicit ListTitles(int size) : store(SharedFolder(size).Path()) {}
    void Step() { benchmark::DoNotOptimize(store.ListTitles().titles.Bytes()); }

    ItemStore store;
};

struct ListTitlesFloor {
    explicit ListTitlesFloor(int size) : folder(SharedFolder(size).Path()) {}
    void Step() { benchmark::DoNotOptimize(ReadItemNames(folder)); }

    std::string folder;
};

// The list's own part of a reload: the titles through the adapter into the program's list
// widget, the first entry selected; nothing else in the window.
struct ListFill {
    explicit ListFill(int size) : titles(SharedFolder(size).Titles()), window(new ItemListView) {}
    // As a reload gives the list a listing; to the last row in order.
    void Step() {
        NameList names;
        for (const std::string& title : titles) {
            names.Add(title);
        }
        list.Fill(std::move(names));
        list.SetListIndex(0);
        ReadMiddleRow(window.View());
    }
    std::string Problem() const {
        return list.ListCount() == static_cast<int>(titles.size()) && list.ListIndex() == 0
                   ? ""
                   : "the list does not hold the titles";
    }

    const std::vector<std::string>& titles;
    BareListWindow window;
    QtListBox list{window.As<ItemListView>()};
};

// As the program's list is given each title, the floor's buffer is.
struct ListFillFloor {
    explicit ListFillFloor(int size) : titles(SharedFolder(size).Titles()), window(new QListView) {
        window.View().setModel(&model);
    }
    void Step() {
        NameBuffer names;
        for (const std::string& title : titles) {
            names.Add(title);
        }
        ListOrder order = SortNames(names);
        model.Reset(std::move(names), std::move(order));
        window.View().selectionModel()->setCurrentIndex(model.index(0),
                                                        QItemSelectionModel::ClearAndSelect);
    }
    std::string Problem() {
        return model.rowCount({}) == static_cast<int>(titles.size()) &&
                       window.View().currentIndex().row() == 0
                   ? ""
                   : "the view does not hold the titles";
    }

    const std::vector<std::string>& titles;
    FloorListModel model;  // outlives the view
    BareListWindow window;
};

// After every save, new item and delete: the folder listed again, the list refilled, its first
// entry shown and painted.
struct ReloadItemList {
    explicit ReloadItemList(int size)
        : size(size), store(SharedFolder(size).Path()), window(store) {}
    void Step() {
        // Every name listed: no folder fails here.
        static_cast<void>(window.Controller().ReloadItemList());
        RunPending();
        ReadMiddleRow(window.View());
    }
    std::string Problem() {
        return window.List().ListCount() == size && window.List().ListIndex() == 0
                   ? ""
                   : "the list does not show the folder";
    }

    int size;
    ItemStore store;
    ListWindow window;
};

struct ReloadItemListFloor {
    explicit ReloadItemListFloor(int size) : size(size), window(SharedFolder(size).Path()) {
        window.Load();
        window.show();
        RunPending();
    }
    void Step() {
        window.Reload();
        RunPending();
    }
    std::string Problem() {
        return window.Count() == size && window.View().currentIndex().row() == 0
                   ? ""
                   : "the list does not show the folder";
    }

    int size;
    FloorWindow window;
};

// The entry in the middle of the list and the one after it, so that their place depends on the
// size. A display goes back and forth between the two, as arrow keys do: every box gets a text
// other than the one it holds. With one entry, the list is cleared of its selection and the
// entry selected again.
std::array<int, 2> MiddleRows(int count) {
    return {count / 2, std::min(count / 2 + 1, count - 1)};
}

// As a list sets its current row: the entry current and the only one selected.
void SetCurrentRow(QAbstractItemView& list, int row) {
    list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect);
}

void SelectNext(QAbstractItemView& list, const std::array<int, 2>& rows, int& at) {
    if (rows[0] == rows[1]) {
        SetCurrentRow(list, -1);
    }
    SetCurrentRow(list, rows[at]);
    at = 1 - at;
}

struct SelectionDisplay {
    explicit SelectionDisplay(int size)
        : store(SharedFolder(size).Path()), window(store), rows(MiddleRows(size)) {}
    void Step() {
        SelectNext(window.List(), rows, at);
        RunPending();
    }
    std::string Problem() {
        return window.List().CurrentRow() == rows[1 - at] ? "" : "the display went elsewhere";
    }

    ItemStore store;
    ProgramWindow window;
    std::array<int, 2> rows;
    int at = 0;
};

struct SelectionDisplayFloor {
    explicit SelectionDisplayFloor(int size)
        : window(SharedFolder(size).Path()), rows(MiddleRows(size)) {
        window.Load();
        window.show();
        RunPending();
    }
    void Step() {
        SelectNext(window.View(), rows, at);
        RunPending();
    }
    std::string Problem() {
        return window.View().currentIndex().row() == rows[1 - at] ? ""
                                                                  : "the display went elsewhere";
    }

    FloorWindow window;
    std::array<int, 2> rows;
    int at = 0;
};

// The stored names of the two entries the selection display goes between, in list order.
std::array<std::string, 2> MiddleTitles(int size) {
    const NameBuffer names = ReadItemNames(SharedFolder(size).Path());
    const ListOrder list = SortNames(names);
    const std::array<int, 2> rows = MiddleRows(size);
    return {std::string(names.Name(list.order[static_cast<std::size_t>(rows[0])])),
            std::string(names.Name(list.order[static_cast<std::size_t>(rows[1])]))};
}

// The store's part of the selection display: the files read and decoded, no widget touched.
struct ReadItem {
    explicit ReadItem(int size) : store(SharedFolder(size).Path()), titles(MiddleTitles(size)) {}
    void Step() {
        benchmark::DoNotOptimize(store.ReadItem(StoredName(titles[at])).item);
        at = 1 - at;
    }

    ItemStore store;
    std::array<std::string, 2> titles;
    int at = 0;
};

// The path made from the title at every step, as the store is given titles.
struct ReadItemFloor {
    explicit ReadItemFloor(int size)
        : folder(SharedFolder(size).Path()), titles(MiddleTitles(size)) {}
    void Step() {
        benchmark::DoNotOptimize(DecodeFields(ReadWhole(ItemFile(folder, titles[at])).bytes));
        at = 1 - at;
    }

    std::string folder;
    std::array<std::string, 2> titles;
    int at = 0;
};

// The first item written, saved unchanged: the folder is the same afterwards.
Item SavedItem() {
    return MakeItem(0);
}

Fields SavedFields() {
    const Item item = SavedItem();
    return {item.URL,          item.Custom1Title, item.Custom1Value,
            item.Custom2Title, item.Custom2Value, item.Comment};
}

struct SaveInPlace {
    explicit SaveInPlace(int size) : store(SharedFolder(size).Path()) {}
    void Step() { ok = ok && store.SaveItem(item.Title, item).outcome == SaveOutcome::Written; }
    std::string Problem() const { return ok ? "" : "save in place failed"; }

    ItemStore store;
    Item item = SavedItem();
    bool ok = true;
};

template <bool kSyncFolder>
struct SaveInPlaceFloor {
    explicit SaveInPlaceFloor(int size) : folder(SharedFolder(size).Path()) {}
    void Step() {
        WriteSyncRename(folder, ItemFile(folder, title), EncodeFields(fields));
        if constexpr (kSyncFolder) {
            SyncFolder(folder);
        }
    }

    std::string folder;
    std::string title = SavedItem().Title.Bytes();
    Fields fields = SavedFields();
};

// The check every save makes first, on the saved item made an hour old before it is shown, as the
// items of a collection in use are: a read of it, whatever its stamps say.
struct ChangeCheck {
    explicit ChangeCheck(int size) : store(SharedFolder(size).Path()) {
        const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ok = ::utimensat(AT_FDCWD, store.ItemPath(title).c_str(), times, 0) == 0;
        const std::optional<ItemFingerprint> read = store.ReadItem(title).fingerprint;
        ok = ok && read;
        shown = read.value_or(ItemFingerprint{});
    }
    void Step() { ok = ok && store.ChangeSince(title, shown).change == FileChange::Unchanged; }
    std::string Problem() const { return ok ? "" : "the check did not find the file unchanged"; }

    ItemStore store;
    StoredName title = SavedItem().Title;
    ItemFingerprint shown;
    bool ok = true;
};

struct ChangeCheckFloor {
    explicit ChangeCheckFloor(int size)
        : folder(SharedFolder(size).Path()), shown(ReadWhole(ItemFile(folder, title))) {}
    void Step() { benchmark::DoNotOptimize(Unchanged(ItemFile(folder, title), shown)); }

    std::string folder;
    std::string title = SavedItem().Title.Bytes();
    FileRead shown;
};

// Back and forth between two titles; the item ends under its own title again.
struct SaveWithRename {
    explicit SaveWithRename(int size) : store(SharedFolder(size).Path()) {}
    ~SaveWithRename() {
        if (at != 0) {
            item.Title = titles[0];
            ok = store.SaveItem(titles[1], item).outcome == SaveOutcome::Written;
        }
    }
    void Step() {
        item.Title = titles[1 - at];
        ok = ok && store.SaveItem(titles[at], item).outcome == SaveOutcome::Written;
        at = 1 - at;
    }
    std::string Problem() const { return ok ? "" : "save with rename failed"; }

    ItemStore store;
    Item item = SavedItem();
    std::array<StoredName, 2> titles = {item.Title, StoredName(item.Title.Bytes() + " (2)")};
    int at = 0;
    bool ok = true;
};

template <bool kSyncFolder>
struct SaveWithRenameFloor {
    explicit SaveWithRenameFloor(int size) : folder(SharedFolder(size).Path()) {}
    ~SaveWithRenameFloor() {
        if (at != 0) {
            ::rename(ItemFile(folder, titles[1]).c_str(), ItemFile(folder, titles[0]).c_str());
        }
    }
    void Step() {
        WriteSyncRename(folder, ItemFile(folder, titles[1 - at]), EncodeFields(fields));
        ::unlink(ItemFile(folder, titles[at]).c_str());
        if constexpr (kSyncFolder) {
            SyncFolder(folder);
        }
        at = 1 - at;
    }

    std::string folder;
    std::array<std::string, 2> titles = {SavedItem().Title.Bytes(),
                                         SavedItem().Title.Bytes() + " (2)"};
    Fields fields = SavedFields();
    int at = 0;
};

// Button 4 on the first item, unedited, in the whole window: the check, the write, the list
// refilled and its first item shown and painted.
struct Save {
    explicit Save(int size) : size(size), store(SharedFolder(size).Path()), window(store) {}
    void Step() {
        window.Click(static_cast<int>(IndexOf(Button::SaveItem)));
        RunPending();
        ReadMiddleRow(window.List());
    }
    std::string Problem() {
        return window.List().model()->rowCount() == size && window.List().CurrentRow() == 0
                   ? ""
                   : "the save did not show the folder again";
    }

    int size;
    ItemStore store;
    ProgramWindow window;
};

struct SaveFloor {
    explicit SaveFloor(int size) : size(size), window(SharedFolder(size).Path()) {
        window.Load();
        window.show();
        RunPending();
    }
    void Step() {
        ClickAt(window, FloorWindow::ButtonCentre(4));
        RunPending();
    }
    std::string Problem() {
        return window.Count() == size && window.View().currentIndex().row() == 0
                   ? ""
                   : "the save did not show the folder again";
    }

    int size;
    FloorWindow window;
};

template <typename Figure>
std::string ProblemOf(Figure& figure) {
    if constexpr (requires { figure.Problem(); }) {
        return figure.Problem();
    } else {
        return {};
    }
}

int Size(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

template <typename Figure>
void Timed(benchmark::State& state) {
    Figure figure(Size(state));
    for (auto _ : state) {
        figure.Step();
    }
    if (const std::string problem = ProblemOf(figure); !problem.empty()) {
        state.SkipWithError(problem.c_str());
    }
}

// Few steps: callgrind runs some fifty times slower than the machine.
int CountedSteps(int size) {
    return size <= 1 ? 10 : size <= 1000 ? 3 : 1;
}

template <typename Figure>
bool Counted(const std::string& name, int size) {
    Figure figure(size);
    // The first steps may set up what all later ones share; malloc, for one, learns from the
    // first large blocks freed which ones to map afresh, and the figure counted first in a run
    // would pay for that alone.
    figure.Step();
    figure.Step();
    const int steps = CountedSteps(size);
    // Made first: only the steps are counted.
    const std::string label = name + "/" + std::to_string(size) + "/" + std::to_string(steps);
    StartCounting();
    for (int i = 0; i < steps; ++i) {
        figure.Step();
    }
    StopCounting(label);
    if (const std::string problem = ProblemOf(figure); !problem.empty()) {
        std::cerr << name << "/" << size << ": " << problem << "\n";
        return false;
    }
    return true;
}

struct Figure {
    const char* name;
    void (*timed)(benchmark::State&);
    bool (*counted)(const std::string&, int);
};

template <typename F>
constexpr Figure Of(const char* name) {
    return {name, Timed<F>, Counted<F>};
}

struct Group {
    std::vector<Figure> members;  // the figure, then its floors
    bool listing;                 // also at the listing sizes
};

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {{Of<ListTitles>("ListTitles"), Of<ListTitlesFloor>("ListTitles_floor")}, true},
        {{Of<ListFill>("ListFill"), Of<ListFillFloor>("ListFill_floor")}, true},
        {{Of<ReloadItemList>("ReloadItemList"), Of<ReloadItemListFloor>("ReloadItemList_floor")},
         true},
        {{Of<Save>("Save"), Of<SaveFloor>("Save_floor")}, true},
        {{Of<SelectionDisplay>("SelectionDisplay"),
          Of<SelectionDisplayFloor>("SelectionDisplay_floor")},
         false},
        {{Of<ReadItem>("ReadItem"), Of<ReadItemFloor>("ReadItem_floor")}, false},
        {{Of<SaveInPlace>("SaveInPlace"), Of<SaveInPlaceFloor<true>>("SaveInPlace_floor"),
          Of<SaveInPlaceFloor<false>>("SaveInPlace_floor_nodirsync")},
         false},
        {{Of<ChangeCheck>("ChangeCheck"), Of<ChangeCheckFloor>("ChangeCheck_floor")}, false},
        {{Of<SaveWithRename>("SaveWithRename"),
          Of<SaveWithRenameFloor<true>>("SaveWithRename_floor"),
          Of<SaveWithRenameFloor<false>>("SaveWithRename_floor_nodirsync")},
         false},
    };
    return groups;
}

std::optional<std::vector<int>> ParseSizes(std::string_view list) {
    std::vector<int> sizes;
    std::stringstream in{std::string(list)};
    std::string part;
    while (std::getline(in, part, ',')) {
        char* end = nullptr;
        const long size = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0' || size < 1 || size > 1000000) {
            return std::nullopt;
        }
        sizes.push_back(static_cast<int>(size));
    }
    return sizes;
}

struct Options {
    std::vector<int> sizes = {1, 1000, 32767};
    std::vector<int> listingSizes;
    int runs = 5;
    bool once = false;
    bool instructions = false;
};

std::vector<int> SizesOf(const Group& group, const Options& options) {
    std::vector<int> sizes = options.sizes;
    if (group.listing) {
        sizes.insert(sizes.end(), options.listingSizes.begin(), options.listingSizes.end());
    }
    return sizes;
}

int CountAll(const Options& options) {
    for (const Group& group : Groups()) {
        for (const int size : SizesOf(group, options)) {
            for (const Figure& figure : group.members) {
                if (!figure.counted(figure.name, size)) {
                    return 1;
                }
            }
        }
    }
    return 0;
}

void RegisterAll(const Options& options) {
    for (const Group& group : Groups()) {
        for (const int size : SizesOf(group, options)) {
            for (int run = 0; run < (options.once ? 1 : options.runs); ++run) {
                for (const Figure& figure : group.members) {
                    auto* registered = benchmark::RegisterBenchmark(figure.name, figure.timed)
                                           ->Arg(size)
                                           ->UseRealTime()
                                           ->Unit(benchmark::kMicrosecond);
                    if (options.once) {
                        // Proves every figure runs; the times mean nothing.
                        registered->Iterations(1);
                    } else {
                        registered->MinTime(0.2);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace torvela::bench

int main(int argc, char* argv[]) {
    using namespace torvela::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Options options;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::vector<int>> parsed;
        if (arg.starts_with("--sizes=")) {
            parsed = ParseSizes(arg.substr(8));
            if (parsed && !parsed->empty()) {
                options.sizes = *parsed;
                continue;
            }
        } else if (arg.starts_with("--listing-sizes=")) {
            parsed = ParseSizes(arg.substr(16));
            if (parsed) {
                options.listingSizes = *parsed;
                continue;
            }
        } else if (arg.starts_with("--runs=")) {
            options.runs = std::atoi(argv[i] + 7);
            if (options.runs >= 1) {
                continue;
            }
        } else if (arg.starts_with("--folders=")) {
            KeepSharedFoldersIn(std::string(arg.substr(10)));
            continue;
        } else if (arg == "--once") {
            options.once = true;
            continue;
        } else if (arg == "--instructions") {
            options.instructions = true;
            continue;
        } else {
            rest.push_back(argv[i]);
            continue;
        }
        std::cerr << "bad " << arg << "\n";
        return 2;
    }
    int restCount = static_cast<int>(rest.size());
    QApplication app(restCount, rest.data());
    if (options.instructions) {
        return CountAll(options);
    }
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) {
        return 2;
    }
    RegisterAll(options);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
