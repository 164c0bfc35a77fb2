// The figures of the program against their floors, on generated folders of items.
//
//   torvela_bench [--sizes=1,1000,32767] [--once] [benchmark flags]
//
// Each figure F has its floor F_floor at the same size; scripts/bench.sh prints the ratios.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Floors.h"
#include "bench/ItemFolder.h"
#include "bench/ListWindow.h"
#include "store/ItemFormat.h"
#include "store/ItemStore.h"

namespace torvela::bench {
namespace {

int Size(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void ListTitles(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.ListTitles().titles);
    }
}

void ListTitlesFloor(benchmark::State& state) {
    const std::string& folder = SharedFolder(Size(state)).Path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadTxtNames(folder));
    }
}

void ReloadItemList(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    ListWindow window(store);
    for (auto _ : state) {
        window.Controller().ReloadItemList();
    }
    if (window.List().ListCount() != Size(state) || window.List().ListIndex() != 0) {
        state.SkipWithError("the list does not show the folder");
    }
}

// The list's own part of ReloadItemList: the same fill through the adapter, nothing displayed.
void ListFill(benchmark::State& state) {
    const std::vector<std::string>& titles = SharedFolder(Size(state)).Titles();
    BareListWindow window;
    QtListBox list(window.List());
    for (auto _ : state) {
        list.Clear();
        for (const std::string& title : titles) {
            list.AddItem(title);
        }
        list.SetListIndex(0);
    }
}

void ReloadItemListFloor(benchmark::State& state) {
    const std::vector<std::string>& titles = SharedFolder(Size(state)).Titles();
    BareListWindow window;
    for (auto _ : state) {
        FillInOneCall(window.List(), titles);
    }
}

// The entry in the middle of the list and the one after it, so that their place depends on the
// size. A display goes back and forth between the two, as arrow keys do: every box gets a text
// other than the one it holds.
std::array<int, 2> MiddleRows(ListWindow& window) {
    window.Controller().ReloadItemList();
    const int count = window.List().ListCount();
    return {count / 2, std::min(count / 2 + 1, count - 1)};
}

// The titles of those two entries, as the program's list orders them.
std::array<std::string, 2> MiddleTitles(const ItemStore& store) {
    ListWindow window(store);
    const std::array<int, 2> rows = MiddleRows(window);
    return {window.List().List(rows[0]), window.List().List(rows[1])};
}

void SelectionDisplay(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    ListWindow window(store);
    const std::array<int, 2> rows = MiddleRows(window);
    int at = 0;
    for (auto _ : state) {
        if (rows[0] == rows[1]) {
            window.Controller().lstMain_Click();  // one item: clicked again
        } else {
            window.List().SetListIndex(rows[at]);  // the row change shows the item
        }
        at = 1 - at;
    }
    if (window.List().ListIndex() != rows[1 - at]) {
        state.SkipWithError("the display went to another entry");
    }
}

// The two files read in the same turns.
std::array<std::string, 2> MiddlePaths(const ItemStore& store) {
    const std::array<std::string, 2> titles = MiddleTitles(store);
    return {store.ItemPath(titles[0]), store.ItemPath(titles[1])};
}

void SelectionDisplayFloor(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    const std::array<std::string, 2> paths = MiddlePaths(store);
    int at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadBytes(paths[at]));
        at = 1 - at;
    }
}

// The store's part of the selection display: the files read and decoded, no widget touched.
void ReadItem(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    const std::array<std::string, 2> titles = MiddleTitles(store);
    int at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.ReadItem(titles[at]).item);
        at = 1 - at;
    }
}

// The first item written, saved unchanged: the folder is the same afterwards.
Item SavedItem() {
    return MakeItem(0);
}

void SaveInPlace(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    const Item item = SavedItem();
    for (auto _ : state) {
        if (store.SaveItem(item.Title, item).outcome != SaveOutcome::Written) {
            state.SkipWithError("save in place failed");
            break;
        }
    }
}

void SaveInPlaceFloor(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    const std::string bytes = *EncodeItemFile(SavedItem());
    const std::string path = store.ItemPath(SavedItem().Title);
    for (auto _ : state) {
        WriteSyncRename(store.DataFolder(), path, bytes);
    }
}

// Back and forth between two titles; the item ends under its own title again.
void SaveWithRename(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    Item item = SavedItem();
    const std::string titles[2] = {item.Title, item.Title + " (2)"};
    int at = 0;
    for (auto _ : state) {
        item.Title = titles[1 - at];
        if (store.SaveItem(titles[at], item).outcome != SaveOutcome::Written) {
            state.SkipWithError("save with rename failed");
            break;
        }
        at = 1 - at;
    }
    if (at != 0) {
        item.Title = titles[0];
        store.SaveItem(titles[1], item).outcome;
    }
}

void SaveWithRenameFloor(benchmark::State& state) {
    const ItemStore store(SharedFolder(Size(state)).Path());
    const std::string bytes = *EncodeItemFile(SavedItem());
    const std::string paths[2] = {store.ItemPath(SavedItem().Title),
                                  store.ItemPath(SavedItem().Title + " (2)")};
    int at = 0;
    for (auto _ : state) {
        WriteSyncRename(store.DataFolder(), paths[1 - at], bytes);
        ::unlink(paths[at].c_str());
        at = 1 - at;
    }
    if (at != 0) {
        ::rename(paths[1].c_str(), paths[0].c_str());
    }
}

struct Figure {
    const char* name;
    void (*run)(benchmark::State&);
};

constexpr Figure kFigures[] = {
    {"ListTitles", ListTitles},
    {"ListTitles_floor", ListTitlesFloor},
    {"ReloadItemList", ReloadItemList},
    {"ReloadItemList_floor", ReloadItemListFloor},
    {"ListFill", ListFill},
    {"ListFill_floor", ReloadItemListFloor},
    {"SelectionDisplay", SelectionDisplay},
    {"SelectionDisplay_floor", SelectionDisplayFloor},
    {"ReadItem", ReadItem},
    {"ReadItem_floor", SelectionDisplayFloor},
    {"SaveInPlace", SaveInPlace},
    {"SaveInPlace_floor", SaveInPlaceFloor},
    {"SaveWithRename", SaveWithRename},
    {"SaveWithRename_floor", SaveWithRenameFloor},
};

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
    if (sizes.empty()) {
        return std::nullopt;
    }
    return sizes;
}

}  // namespace
}  // namespace torvela::bench

int main(int argc, char* argv[]) {
    using namespace torvela::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::vector<int> sizes = {1, 1000, 32767};
    bool once = false;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--sizes=")) {
            const auto parsed = ParseSizes(arg.substr(8));
            if (!parsed) {
                std::cerr << "bad --sizes: " << arg << "\n";
                return 2;
            }
            sizes = *parsed;
        } else if (arg == "--once") {
            // Proves every figure runs; the times mean nothing.
            once = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    QApplication app(restCount, rest.data());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) {
        return 2;
    }
    // Each figure right beside its floor, so that both see the same state of the machine.
    for (std::size_t pair = 0; pair + 1 < std::size(kFigures); pair += 2) {
        for (const int size : sizes) {
            for (const Figure& figure : {kFigures[pair], kFigures[pair + 1]}) {
                auto* registered = benchmark::RegisterBenchmark(figure.name, figure.run)
                                       ->Arg(size)
                                       ->UseRealTime()
                                       ->Unit(benchmark::kMicrosecond);
                if (once) {
                    registered->Iterations(1);
                }
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
