/*
 * Makes chosen system calls fail while the item store and the shortcut writer work on temporary
 * folders, and compares the result with what must be on disk afterwards. An Operation pairs a
 * starting folder with the contents allowed after it, a Row pairs a list of faults with the
 * outcome they must give, and the parameterized tests combine the two. RunUnder carries out one
 * such run: it fills a fresh folder, runs the operation inside the life of a fault plan, and reads
 * the folder back once the plan is gone. Further tests swap the plan for read-only mounts or
 * overlong names, and the last ones cover reading, listing and creating the folder.
 */
#include "store/FileFaults.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "store/ItemFormat.h"
#include "store/ItemStore.h"
#include "store/ShortcutWriter.h"
#include "tests/store/PrintItem.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/TempFolder.h"

namespace torvela {
namespace {

using fs::Call;
using fs::Fault;
using fs::kShortWrite;
using fs::TracedCall;
using test::Files;
using test::FolderBytes;
using Trace = std::vector<TracedCall>;

std::string Name(const TracedCall& call) {
    return std::string(fs::CallName(call.call)) + "#" + std::to_string(call.nth);
}

// Matches on the kind of call and its number alone; the error is left out because a trace does not
// record it here. A fault set for Write#5 is not reached if the operation wrote only four times.
bool Reached(const Trace& trace, const Fault& fault) {
    return std::find(trace.begin(), trace.end(), TracedCall{fault.call, fault.nth}) != trace.end();
}

// ---- What is on disk before and after ----

const std::string kFormer = EncodeItemFile(Item{"", "https://former.example/", "ID", "taro",
                                                "PASSWORD", "old", "former comment"})
                                .value();
// Plain bytes, not an encoded item: the file is only ever listed by name and compared, so a stray
// write to a neighbour of the edited item shows up in the folder comparison.
const std::string kKeep = "keep: another item, never touched";
const std::string kFormerShortcut = "[InternetShortcut]\r\nURL=https://former.example/\r\n";
// 220 bytes in all. The padding makes even the small shortcut file 246 bytes long, so that it too
// can be cut into the four or more writes EveryWrite asks for.
const std::string kNewUrl = "https://new.example/" + std::string(200, 'p');

// Long enough that a write can come back short many times over.
Item Edited(const std::string& title) {
    std::string comment;
    for (int i = 0; i < 30; ++i) {
        // 18 bytes a time, 540 in all.
        comment += "new comment line\r\n";
    }
    return Item{StoredName(title), kNewUrl, "ユーザー", "hanako", "パスワード", "new", comment};
}

// The expected bytes come from the same encoder the tests use for the former file, so comparing
// with them checks that a file is complete, not that the format is right.
std::string New(const std::string& title) {
    return EncodeItemFile(Edited(title)).value();
}

const std::string kNewShortcut = "[InternetShortcut]\r\nURL=" + kNewUrl + "\r\n";

// A data folder and, beside it, the program folder the shortcuts go to.
struct Folders {
    // The members are already built when this body runs, so the store and the shortcut writer get
    // their paths before the folders exist.
    Folders() {
        ::mkdir(data.c_str(), 0777);
        ::mkdir(program.c_str(), 0777);
    }

    // The order of the members matters: both paths come from temp, and the store and the writer
    // take those paths. Being first, temp is also destroyed last.
    test::TempFolder temp;
    std::string data = temp.Path("data");
    std::string program = temp.Path("program");
    ItemStore store{data};
    ShortcutWriter shortcuts{program};
};

struct Operation {
    std::string name;
    bool inProgramFolder;  // else in the data folder
    Files before;
    Files done;                    // after Ok
    // Set only for the operation that changes the title. The tests also use its presence to tell
    // whether RenamedNotWritten is an answer the operation may give.
    std::optional<Files> renamed;  // after RenamedNotWritten
    std::function<SaveOutcome(const Folders&)> run;

    const std::string& Folder(const Folders& f) const {
        return inProgramFolder ? f.program : f.data;
    }
    // What the folder must hold after an operation that ended with this outcome.
    Files Expected(SaveOutcome outcome) const {
        if (outcome == SaveOutcome::Written) {
            return done;
        }
        if (outcome == SaveOutcome::RenamedNotWritten && renamed) {
            return *renamed;
        }
        // Failed, NotFound, TitleTaken and TitleRefused all mean that nothing changed.
        // RenamedNotWritten from an operation without a renamed state lands here too, so its
        // folder is held to the former content.
        return before;
    }
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Operation& op, std::ostream* os) {
    *os << op.name;
}

// The map is taken by value, so the caller's table stays as it was and one base can serve for
// several expected states. A name already present gets the new bytes.
Files With(Files files, const std::string& name, const std::string& bytes) {
    files[name] = bytes;
    return files;
}

Files Without(Files files, const std::string& name) {
    files.erase(name);
    return files;
}

// The tables speak of every operation in one set of words.
SaveOutcome AsSaveOutcome(RemoveOutcome removed) {
    switch (removed) {
        case RemoveOutcome::Removed:
            return SaveOutcome::Written;
        case RemoveOutcome::NotFound:
            return SaveOutcome::NotFound;
        case RemoveOutcome::Failed:
            break;
    }
    // Reached by Failed, and by a value outside the three cases.
    return SaveOutcome::Failed;
}

std::vector<Operation> Operations() {
    const Files items = {{"keep.txt", kKeep}, {"memo.txt", kFormer}};
    // The folder with memo.txt gone: the end state of RemoveItem, and the base on which the title
    // change puts note.txt, with new bytes when done or the former ones when only the rename
    // succeeded.
    const Files moved = Without(items, "memo.txt");
    return {
        {"StoreItem", false, items, With(items, "memo.txt", New("memo")), std::nullopt,
         [](const Folders& f) { return f.store.StoreItem(Edited("memo")).outcome; }},
        {"SaveItemSameTitle", false, items, With(items, "memo.txt", New("memo")), std::nullopt,
         [](const Folders& f) { return f.store.SaveItem("memo", Edited("memo")).outcome; }},
        {"SaveItemNewTitle", false, items, With(moved, "note.txt", New("note")),
         With(moved, "note.txt", kFormer),
         [](const Folders& f) { return f.store.SaveItem("memo", Edited("note")).outcome; }},
        {"CreateNewItem", false, items,
         With(items, "新規データ.txt", EncodeItemFile(NewItemTemplate()).value()), std::nullopt,
         [](const Folders& f) { return f.store.CreateNewItem().outcome; }},
        {"RemoveItem", false, items, moved, std::nullopt,
         [](const Folders& f) { return AsSaveOutcome(f.store.RemoveItem("memo").outcome); }},
        {"WriteShortcut",
         true,
         {{"memo.url", kFormerShortcut}},
         {{"memo.url", kNewShortcut}},
         std::nullopt,
         [](const Folders& f) { return f.shortcuts.WriteShortcut("memo", kNewUrl).outcome; }},
    };
}

std::vector<Operation> Writers() {
    std::vector<Operation> ops = Operations();
    // Removing writes no bytes, so EveryWrite would stop at its first round with nothing reached
    // and fail its lower limit of four.
    std::erase_if(ops, [](const Operation& op) { return op.name == "RemoveItem"; });
    return ops;
}

// Sets the folder up, runs the operation under the plan and tells what it did.
struct Ran {
    SaveOutcome outcome;
    Trace trace;
    Files after;
    int leakedDescriptors;
};

Ran RunUnder(const Operation& op, std::vector<Fault> faults) {
    Folders f;
    // EXPECT and not ASSERT, since the fatal form returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(test::PutFiles(op.Folder(f), op.before));
    // Counted after the files are in place and before the plan starts, so that the difference
    // taken at the end belongs to the operation alone.
    const int descriptors = test::OpenDescriptors();
    Ran run{};
    {
        // The plan lives just for this block. Set-up comes before it, so the call numbers start at
        // the operation's own first call, and the folder is read after it, so a fault cannot spoil
        // the check.
        fs::FaultPlan plan(std::move(faults));
        run.outcome = op.run(f);
        // Must be taken while the plan still exists.
        run.trace = plan.Trace();
    }
    run.after = FolderBytes(op.Folder(f));
    run.leakedDescriptors = test::OpenDescriptors() - descriptors;
    return run;
}

// ---- Each fault by name, with the outcome it must give ----

struct Row {
    std::string name;
    std::vector<Fault> faults;
    SaveOutcome outcome;
};

// A rewrite makes these calls: the check that the user may write the file it replaces (over an
// existing file only), open of a temporary file, write until all is written, fchmod, fsync,
// close, rename over the file; then open, fsync and close of the folder, which only make the new
// name durable.
std::vector<Row> RewriteRows(bool overExisting) {
    // Numbers count separately for each kind of call. Open#1, Fsync#1 and Close#1 belong to the
    // temporary file, Open#2, Fsync#2 and Close#2 to the folder; the second set still gives
    // Written because the file already stands under its name. The DiskFull rows at writes 2 and 3
    // need short writes before them, or the data could go out in one write and the failing one
    // would never come.
    std::vector<Row> rows = {
        {"NoFault", {}, SaveOutcome::Written},
        {"OpenEacces", {{Call::Open, 1, EACCES}}, SaveOutcome::Failed},
        {"OpenErofs", {{Call::Open, 1, EROFS}}, SaveOutcome::Failed},
        {"OpenEnospc", {{Call::Open, 1, ENOSPC}}, SaveOutcome::Failed},
        {"OpenEnoent", {{Call::Open, 1, ENOENT}}, SaveOutcome::NotFound},
        {"OpenEintrIsRetried", {{Call::Open, 1, EINTR}}, SaveOutcome::Written},
        {"OpenEexistTakesAnotherName", {{Call::Open, 1, EEXIST}}, SaveOutcome::Written},
        {"DiskFullAtWrite1", {{Call::Write, 1, ENOSPC}}, SaveOutcome::Failed},
        {"DiskFullAtWrite2",
         {{Call::Write, 1, kShortWrite}, {Call::Write, 2, ENOSPC}},
         SaveOutcome::Failed},
        {"DiskFullAtWrite3",
         {{Call::Write, 1, kShortWrite}, {Call::Write, 2, kShortWrite}, {Call::Write, 3, ENOSPC}},
         SaveOutcome::Failed},
        {"WriteEio", {{Call::Write, 1, EIO}}, SaveOutcome::Failed},
        {"ShortWritesAreContinued",
         {{Call::Write, 1, kShortWrite},
          {Call::Write, 2, kShortWrite},
          {Call::Write, 3, kShortWrite},
          {Call::Write, 4, kShortWrite}},
         SaveOutcome::Written},
        {"WriteEintrIsRetried", {{Call::Write, 1, EINTR}}, SaveOutcome::Written},
        {"FsyncEio", {{Call::Fsync, 1, EIO}}, SaveOutcome::Failed},
        {"FsyncEnospc", {{Call::Fsync, 1, ENOSPC}}, SaveOutcome::Failed},
        {"FsyncEintrIsRetried", {{Call::Fsync, 1, EINTR}}, SaveOutcome::Written},
        {"CloseEio", {{Call::Close, 1, EIO}}, SaveOutcome::Failed},
        {"CloseEintrAfterFsync", {{Call::Close, 1, EINTR}}, SaveOutcome::Written},
        {"RenameEacces", {{Call::Rename, 1, EACCES}}, SaveOutcome::Failed},
        // Only the temporary file can be missing: another program took it.
        {"RenameEnoent", {{Call::Rename, 1, ENOENT}}, SaveOutcome::Failed},
        {"RenameEio", {{Call::Rename, 1, EIO}}, SaveOutcome::Failed},
        {"FolderOpenEacces", {{Call::Open, 2, EACCES}}, SaveOutcome::Written},
        {"FolderFsyncEio", {{Call::Fsync, 2, EIO}}, SaveOutcome::Written},
        {"FolderCloseEio", {{Call::Close, 2, EIO}}, SaveOutcome::Written},
        // FAT and exFAT keep no modes; anything else is a failure.
        {"FchmodEpermNoModes", {{Call::Fchmod, 1, EPERM}}, SaveOutcome::Written},
        {"FchmodEnosysNoModes", {{Call::Fchmod, 1, ENOSYS}}, SaveOutcome::Written},
        {"FchmodEopnotsuppNoModes", {{Call::Fchmod, 1, EOPNOTSUPP}}, SaveOutcome::Written},
        {"FchmodEio", {{Call::Fchmod, 1, EIO}}, SaveOutcome::Failed},
        {"FchmodEacces", {{Call::Fchmod, 1, EACCES}}, SaveOutcome::Failed},
        // What stands at the name cannot be told: nothing is put over it.
        {"TargetLookedUpEio", {{Call::Lstat, 1, EIO}}, SaveOutcome::Failed},
        {"TargetLookedUpEnotconn", {{Call::Lstat, 1, ENOTCONN}}, SaveOutcome::Failed},
    };
    // A new item replaces no file, so the access check is not made for it, and these rows would
    // fail as faults that were never reached.
    if (overExisting) {
        // The rename over it would need only the folder's permission.
        rows.push_back({"NotWritableEacces", {{Call::Access, 1, EACCES}}, SaveOutcome::Failed});
        rows.push_back({"NotWritableErofs", {{Call::Access, 1, EROFS}}, SaveOutcome::Failed});
        rows.push_back({"NotWritableEperm", {{Call::Access, 1, EPERM}}, SaveOutcome::Failed});
    }
    return rows;
}

// The rename comes first: renameat2, or where the file system lacks RENAME_NOREPLACE, link and
// unlink. A rewrite failing after it leaves the renamed file with its former content. Where
// there are no hard links either, the new name is claimed and filled whole before the old one
// goes: no failure there leaves anything but the old file.
std::vector<Row> RenameRows() {
    // Together these two faults force the claim, and a third one then strikes inside it. With
    // noRenameat2 alone, link() still works and a full disk at Write#1 comes after the rename:
    // RenamedNotWritten. With both, the same full disk strikes while the claim is being filled:
    // Failed, with the old file as it was.
    const Fault noRenameat2{Call::Renameat2, 1, EINVAL};
    const Fault noLink{Call::Link, 1, EPERM};
    // Where an unlink of the old name fails, the row expects Failed, and Failed means the folder
    // as it was before. The new name, already made by then, must therefore have been taken away
    // again.
    std::vector<Row> rows = {
        {"Renameat2Eexist", {{Call::Renameat2, 1, EEXIST}}, SaveOutcome::TitleTaken},
        // The item's own file stands: the disk refuses the name (exfat-fuse for ? and :).
        {"Renameat2EnoentWhileTheFileStands",
         {{Call::Renameat2, 1, ENOENT}},
         SaveOutcome::TitleRefused},
        {"Renameat2Eilseq", {{Call::Renameat2, 1, EILSEQ}}, SaveOutcome::TitleRefused},
        {"Renameat2Exdev", {{Call::Renameat2, 1, EXDEV}}, SaveOutcome::Failed},
        {"Renameat2Eacces", {{Call::Renameat2, 1, EACCES}}, SaveOutcome::Failed},
        {"Renameat2Erofs", {{Call::Renameat2, 1, EROFS}}, SaveOutcome::Failed},
        {"OwnFileLookedUpEio", {{Call::Lstat, 1, EIO}}, SaveOutcome::Failed},
        {"OwnFileLookedUpEnotconn", {{Call::Lstat, 1, ENOTCONN}}, SaveOutcome::Failed},
        {"OwnFileLookedUpEnomem", {{Call::Lstat, 1, ENOMEM}}, SaveOutcome::Failed},
        {"NoRenameat2", {noRenameat2}, SaveOutcome::Written},
        {"NoRenameat2LinkEexist", {noRenameat2, {Call::Link, 1, EEXIST}}, SaveOutcome::TitleTaken},
        {"NoRenameat2UnlinkEperm", {noRenameat2, {Call::Unlink, 1, EPERM}}, SaveOutcome::Failed},
        // An answer of its own, not a lack of hard links: the old name is gone, or the disk
        // refuses the new one while it stands.
        {"NoRenameat2LinkEnoentWhileTheFileStands",
         {noRenameat2, {Call::Link, 1, ENOENT}},
         SaveOutcome::TitleRefused},
        {"NoRenameat2DiskFull",
         {noRenameat2, {Call::Write, 1, ENOSPC}},
         SaveOutcome::RenamedNotWritten},
        // The claim: its open is the first, the temporary file's the second; the old name's
        // unlink comes last.
        {"ClaimEexist", {noRenameat2, noLink, {Call::Open, 1, EEXIST}}, SaveOutcome::TitleTaken},
        {"ClaimEnoentWhileTheFileStands",
         {noRenameat2, noLink, {Call::Open, 1, ENOENT}},
         SaveOutcome::TitleRefused},
        {"ClaimEperm", {noRenameat2, noLink, {Call::Open, 1, EPERM}}, SaveOutcome::Failed},
        {"ClaimEacces", {noRenameat2, noLink, {Call::Open, 1, EACCES}}, SaveOutcome::Failed},
        {"ClaimEnospc", {noRenameat2, noLink, {Call::Open, 1, ENOSPC}}, SaveOutcome::Failed},
        {"ClaimCloseEio", {noRenameat2, noLink, {Call::Close, 1, EIO}}, SaveOutcome::Failed},
        {"ClaimTempFileEmfile",
         {noRenameat2, noLink, {Call::Open, 2, EMFILE}},
         SaveOutcome::Failed},
        {"ClaimDiskFull", {noRenameat2, noLink, {Call::Write, 1, ENOSPC}}, SaveOutcome::Failed},
        {"ClaimFsyncEio", {noRenameat2, noLink, {Call::Fsync, 1, EIO}}, SaveOutcome::Failed},
        {"ClaimRenameOverItEio",
         {noRenameat2, noLink, {Call::Rename, 1, EIO}},
         SaveOutcome::Failed},
        {"ClaimTempFileGone",
         {noRenameat2, noLink, {Call::Rename, 1, ENOENT}},
         SaveOutcome::Failed},
        {"ClaimOldNameStaysEperm",
         {noRenameat2, noLink, {Call::Unlink, 1, EPERM}},
         SaveOutcome::Failed},
        {"ClaimOldNameStaysEbusy",
         {noRenameat2, noLink, {Call::Unlink, 1, EBUSY}},
         SaveOutcome::Failed},
    };
    // Every pair of refusals that leaves no atomic rename: rclone fails link() with EIO.
    for (const int renameat2 : {EINVAL, ENOSYS}) {
        // Two renameat2 errors by five link errors make ten pairs. Each pair gives two rows: one
        // where the claim succeeds, and one where the disk fills during it.
        for (const int link : {EIO, EPERM, EOPNOTSUPP, ENOSYS, EMLINK}) {
            // The link error goes in as its number, which keeps the names unique and within the
            // letters, digits and underscores GoogleTest accepts. EINVAL with EPERM, which is 1 on
            // Linux, gives Renameat2EinvalLink1.
            const std::string name = std::string("Renameat2") +
                                     (renameat2 == EINVAL ? "Einval" : "Enosys") + "Link" +
                                     std::to_string(link);
            const Fault first{Call::Renameat2, 1, renameat2};
            const Fault second{Call::Link, 1, link};
            rows.push_back({name + "Claims", {first, second}, SaveOutcome::Written});
            rows.push_back({name + "ClaimDiskFull",
                            {first, second, {Call::Write, 1, ENOSPC}},
                            SaveOutcome::Failed});
        }
    }
    // With no fault on renameat2 the title change goes through first and a normal rewrite follows,
    // so the whole rewrite table applies again with other outcomes. Each row is copied, since it
    // is altered below.
    for (Row row : RewriteRows(true)) {
        if (row.name.starts_with("NotWritable") || row.name.starts_with("TargetLookedUp")) {
            // Checked before the rename too: a file the user may not write keeps its name.
            rows.push_back({row.name + "BeforeTheRename", row.faults, SaveOutcome::Failed});
            row.name += "AfterTheRename";
            // These checks run once before the rename and once after it, so the second call is the
            // one in the rewrite. NotWritableEacces becomes two rows: Access#1 gives Failed with
            // memo.txt untouched, Access#2 gives RenamedNotWritten with the former content in
            // note.txt. The first is added above, before the row is changed.
            row.faults.front().nth = 2;
        }
        // This covers NotFound from OpenEnoent as well: by then the item already stands under its
        // new title. Rows that expect Written, such as the retried EINTR ones, stay as they are.
        if (row.outcome != SaveOutcome::Written) {
            row.outcome = SaveOutcome::RenamedNotWritten;
        }
        rows.push_back(row);
    }
    return rows;
}

// Written stands for Removed here, by way of AsSaveOutcome. In the ENOENT row the file is in truth
// still there, which agrees with Expected: NotFound asks for the folder as it was.
std::vector<Row> RemoveRows() {
    return {
        {"NoFault", {}, SaveOutcome::Written},
        {"UnlinkEperm", {{Call::Unlink, 1, EPERM}}, SaveOutcome::Failed},
        {"UnlinkEacces", {{Call::Unlink, 1, EACCES}}, SaveOutcome::Failed},
        {"UnlinkErofs", {{Call::Unlink, 1, EROFS}}, SaveOutcome::Failed},
        {"UnlinkEbusy", {{Call::Unlink, 1, EBUSY}}, SaveOutcome::Failed},
        {"UnlinkEio", {{Call::Unlink, 1, EIO}}, SaveOutcome::Failed},
        {"UnlinkEnoent", {{Call::Unlink, 1, ENOENT}}, SaveOutcome::NotFound},
    };
}

using OpRow = std::tuple<Operation, Row>;

// Gives names such as RemoveItem_UnlinkEio. They have to be unique within the suite, so neither
// operations nor the rows of one table may share a name.
std::string CaseName(const OpRow& c) {
    return std::get<0>(c).name + "_" + std::get<1>(c).name;
}

void PrintTo(const OpRow& c, std::ostream* os) {
    *os << CaseName(c);
}

std::vector<OpRow> AllRows() {
    std::vector<OpRow> all;
    for (const Operation& op : Operations()) {
        // The table is chosen by the operation's name, which must match the one in Operations(). A
        // name not listed here gets the rewrite table for an existing file.
        const std::vector<Row> rows = op.name == "SaveItemNewTitle" ? RenameRows()
                                      : op.name == "RemoveItem"     ? RemoveRows()
                                      : op.name == "CreateNewItem"  ? RewriteRows(false)
                                                                    : RewriteRows(true);
        for (const Row& row : rows) {
            all.emplace_back(op, row);
        }
    }
    return all;
}

class WriteFault : public ::testing::TestWithParam<OpRow> {};

TEST_P(WriteFault, ReportsTheOutcomeAndLeavesEveryFileWhole) {
    const auto& [op, row] = GetParam();
    const Ran run = RunUnder(op, row.faults);

    // A fault that is never reached would let a row pass without testing anything, for instance
    // after a change in the number or order of calls.
    for (const Fault& fault : row.faults) {
        EXPECT_TRUE(Reached(run.trace, fault)) << Name({fault.call, fault.nth}) << " never came";
    }
    EXPECT_EQ(run.outcome, row.outcome);
    // Uses the outcome from the table, not the one returned, so a wrong answer cannot choose the
    // state it is judged by. The whole folder is compared, so a temporary file left behind fails
    // as well.
    EXPECT_EQ(run.after, op.Expected(row.outcome));
    EXPECT_EQ(run.leakedDescriptors, 0);
}

INSTANTIATE_TEST_SUITE_P(Store, WriteFault, ::testing::ValuesIn(AllRows()),
                         [](const auto& info) { return CaseName(info.param); });

// ---- Every call of the operation in turn ----

int TypicalError(Call call) {
    // EveryCall accepts only Written, Failed and, for the title change, RenamedNotWritten. The
    // errors are chosen to fit: EEXIST from renameat2, for one, would give TitleTaken.
    switch (call) {
        case Call::Write:
            return ENOSPC;
        case Call::Read:
        case Call::Fsync:
        case Call::Close:
            return EIO;
        case Call::Fchmod:
        case Call::Unlink:
            return EPERM;
        case Call::Renameat2:
            // A plain failure in RenameRows, whereas EINVAL or ENOSYS would send the operation on
            // to link().
            return EXDEV;
        case Call::Link:
            return EMLINK;
        case Call::Opendir:
            return EMFILE;
        case Call::Readdir:
        case Call::Lstat:
        case Call::Stat:
        case Call::Fstat:
        case Call::Fstatat:
        case Call::Fcntl:
        case Call::Realpath:
            return EIO;
        case Call::Fstatfs:
            return ENOTCONN;
        case Call::Open:
        case Call::Access:
        case Call::Rename:
        case Call::Mkdir:
            break;
    }
    return EACCES;
}

class EveryCall : public ::testing::TestWithParam<Operation> {};

TEST_P(EveryCall, FailingAnyOneLeavesEveryFileWholeAndNoDescriptorOpen) {
    const Operation& op = GetParam();
    // The run without faults supplies the list of calls to fail, and must itself succeed, or that
    // list would describe a broken run.
    const Ran clean = RunUnder(op, {});
    ASSERT_EQ(clean.outcome, SaveOutcome::Written);
    ASSERT_EQ(clean.after, op.done);
    ASSERT_FALSE(clean.trace.empty());

    int failures = 0;
    for (const TracedCall& call : clean.trace) {
        SCOPED_TRACE(Name(call));
        // Starts from a fresh folder each time, so one failure does not carry over into the next
        // run.
        const Ran run = RunUnder(op, {{call.call, call.nth, TypicalError(call.call)}});
        const bool allowed = run.outcome == SaveOutcome::Written ||
                             run.outcome == SaveOutcome::Failed ||
                             (run.outcome == SaveOutcome::RenamedNotWritten && op.renamed);
        EXPECT_TRUE(allowed) << ::testing::PrintToString(run.outcome);
        // No table says here which calls are essential, so the folder is held to whatever outcome
        // was reported. Written after a fault is fine as long as the new content is complete.
        EXPECT_EQ(run.after, op.Expected(run.outcome));
        EXPECT_EQ(run.leakedDescriptors, 0);
        failures += run.outcome != SaveOutcome::Written;
    }
    // The first call is always one the operation cannot do without.
    EXPECT_GT(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Store, EveryCall, ::testing::ValuesIn(Operations()),
                         [](const auto& info) { return info.param.name; });

class EveryWrite : public ::testing::TestWithParam<Operation> {};

// Each write but the last comes back short, then the disk is full: at the 1st write, the 2nd, ...
TEST_P(EveryWrite, ADiskFullAtAnyWriteKeepsTheFormerContent) {
    const Operation& op = GetParam();
    int reached = 0;
    // Goes up until the operation finishes before its kth write; the upper limit only keeps the
    // loop finite.
    for (int k = 1; k < 64; ++k) {
        SCOPED_TRACE("disk full at write #" + std::to_string(k));
        std::vector<Fault> faults;
        // For k = 3 the plan is: Write#1 short, Write#2 short, Write#3 disk full. For k = 1 there
        // is no short write at all.
        for (int i = 1; i < k; ++i) {
            faults.push_back({Call::Write, i, kShortWrite});
        }
        faults.push_back({Call::Write, k, ENOSPC});
        const Ran run = RunUnder(op, faults);
        if (!Reached(run.trace, faults.back())) {
            // The short writes alone wrote it all.
            EXPECT_EQ(run.outcome, SaveOutcome::Written);
            EXPECT_EQ(run.after, op.done);
            break;
        }
        ++reached;
        // The title change has already renamed the file when it starts to write, so its former
        // content is found under the new name; the others keep their folder unchanged.
        EXPECT_EQ(run.outcome, op.renamed ? SaveOutcome::RenamedNotWritten : SaveOutcome::Failed);
        EXPECT_EQ(run.after, op.Expected(run.outcome));
    }
    // Guards the test itself: content that went out in one or two writes would leave the partial
    // states untested.
    EXPECT_GE(reached, 4);
}

INSTANTIATE_TEST_SUITE_P(Store, EveryWrite, ::testing::ValuesIn(Writers()),
                         [](const auto& info) { return info.param.name; });

// ---- Permission denied as root: a real read-only file system ----

enum class Mount { ReadOnlyBind, ReadOnlyTmpfs };

// Root is not stopped by permission bits, but a read-only mount refuses its writes too. The mount
// lasts as long as the object, and a failure to set it up is kept as text for the test to read.
class ReadOnlyFolder {
  public:
    // Puts the files in first, since afterwards nothing can.
    ReadOnlyFolder(const std::string& folder, Mount kind, const Files& files) : folder_(folder) {
        if (kind == Mount::ReadOnlyTmpfs) {
            // The fresh tmpfs hides the folder beneath it, so the files go in after this mount and
            // before the remount that makes it read-only.
            if (!Try(::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k,mode=0777"))) {
                return;
            }
            test::PutFiles(folder, files);
            Try(::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k"));
        } else {
            test::PutFiles(folder, files);
            if (Try(::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr))) {
                // Linux ignores MS_RDONLY on the call that creates a bind mount, so a second call
                // has to remount it read-only.
                Try(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                            nullptr));
            }
        }
    }
    ~ReadOnlyFolder() {
        // Also true when the mount worked and the remount did not, so a half-finished set-up is
        // still undone.
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    // A copy would unmount the same folder a second time.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    const std::string& Error() const { return error_; }

  private:
    bool Try(int rc) {
        if (rc != 0) {
            // errno has to be read before another call can change it. mounted_ is left alone,
            // since an earlier mount may still be in place.
            error_ = std::strerror(errno);
            return false;
        }
        mounted_ = true;
        return true;
    }

    std::string folder_;
    std::string error_;
    bool mounted_ = false;
};

using MountOp = std::tuple<Mount, Operation>;

std::string CaseName(const MountOp& c) {
    return std::string(std::get<0>(c) == Mount::ReadOnlyBind ? "Bind_" : "Tmpfs_") +
           std::get<1>(c).name;
}

void PrintTo(const MountOp& c, std::ostream* os) {
    *os << CaseName(c);
}

class ReadOnly : public ::testing::TestWithParam<MountOp> {};

TEST_P(ReadOnly, EveryWriteFailsAndReadingStillWorks) {
    const auto& [kind, op] = GetParam();
    Folders f;
    // Declared after the folders, so it is destroyed first: the mount has to go before the
    // temporary folder can be removed.
    const ReadOnlyFolder mount(op.Folder(f), kind, op.before);
    // Mounting needs privileges that an ordinary user or a container often lacks; the test is then
    // skipped, not failed.
    if (!mount.Error().empty()) {
        GTEST_SKIP() << "cannot mount here: " << mount.Error();
    }
    // Proves that the mount really refuses writes before the operations are judged by it.
    ASSERT_FALSE(test::WriteBytes(op.Folder(f) + "/probe", "x")) << "the folder is writable";

    EXPECT_EQ(op.run(f), SaveOutcome::Failed);
    EXPECT_EQ(FolderBytes(op.Folder(f)), op.before);
    if (!op.inProgramFolder) {
        std::vector<std::string> titles = f.store.ListTitles().titles.ToStrings();
        // Sorted so that the comparison does not depend on the order of the listing.
        std::sort(titles.begin(), titles.end());
        EXPECT_EQ(titles, (std::vector<std::string>{"keep", "memo"}));
        EXPECT_EQ(f.store.ReadItem("memo").item.URL, "https://former.example/");
    }
}

INSTANTIATE_TEST_SUITE_P(Store, ReadOnly,
                         ::testing::Combine(::testing::Values(Mount::ReadOnlyBind,
                                                              Mount::ReadOnlyTmpfs),
                                            ::testing::ValuesIn(Operations())),
                         [](const auto& info) { return CaseName(info.param); });

// ---- Titles near the file system's limit of 255 bytes a name ----

struct TitleCase {
    std::string name;
    std::string title;
    bool fits;  // with ".txt" or ".url", at most 255 bytes
};

// std::string(n, c) repeats a single byte, which does not do for a character of several bytes.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class TitleLength : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleLength, ANameTooLongFailsAndLeavesNothingBehind) {
    const TitleCase& c = GetParam();
    Folders f;
    const Files items = {{"keep.txt", kKeep}, {"memo.txt", kFormer}};
    ASSERT_TRUE(test::PutFiles(f.data, items));
    const SaveOutcome expected = c.fits ? SaveOutcome::Written : SaveOutcome::Failed;

    EXPECT_EQ(f.store.StoreItem(Edited(c.title)).outcome, expected);
    // Takes the stored item away again, so that the title change below finds the name free instead
    // of taken. For a title too long the answer must be Failed, not NotFound.
    EXPECT_EQ(AsSaveOutcome(f.store.RemoveItem(StoredName(c.title)).outcome), expected);
    EXPECT_EQ(f.store.SaveItem("memo", Edited(c.title)).outcome, expected);
    EXPECT_EQ(f.shortcuts.WriteShortcut(c.title, kNewUrl).outcome, expected);
    EXPECT_EQ(f.store.ReadItem(StoredName(c.title)).item.URL, c.fits ? kNewUrl : "");

    // When the title fits, the last save has moved memo.txt to the new name; otherwise all four
    // failed calls must have left both files as they were.
    EXPECT_EQ(FolderBytes(f.data),
              c.fits ? With(Without(items, "memo.txt"), c.title + ".txt", New(c.title)) : items);
    EXPECT_EQ(FolderBytes(f.program), (c.fits ? Files{{c.title + ".url", kNewShortcut}} : Files{}));
}

// The extension takes 4 bytes: 251 + 4 = 255 just fits and 252 + 4 does not. The kana is 3 bytes
// in UTF-8, so 83 of them make 249 + 4 = 253, and 84 make 252 + 4 = 256, one too many.
INSTANTIATE_TEST_SUITE_P(Store, TitleLength,
                         ::testing::Values(TitleCase{"Ascii251", std::string(251, 'a'), true},
                                           TitleCase{"Ascii252", std::string(252, 'a'), false},
                                           TitleCase{"Kana83", Repeat("あ", 83), true},
                                           TitleCase{"Kana84", Repeat("あ", 84), false},
                                           TitleCase{"Ascii300", std::string(300, 'a'), false}),
                         [](const auto& info) { return info.param.name; });

// ---- Reading, listing and creating the folder ----

struct ReadRow {
    std::string name;
    Fault fault;
};

void PrintTo(const ReadRow& row, std::ostream* os) {
    *os << row.name;
}

class ReadFault : public ::testing::TestWithParam<ReadRow> {};

// A part of an item shown as the whole could be saved back over it: a read that fails anywhere
// gives the title alone.
TEST_P(ReadFault, GivesTheTitleAloneNeverAPart) {
    Folders f;
    // Three blocks of 64 KiB and a little more: read in blocks of that size, the file takes four
    // reads with data and a fifth that finds the end.
    const Item big{
        "big", "https://big.example/", "a", "b", "c", "d", std::string(3 * 64 * 1024 + 100, 'x')};
    ASSERT_TRUE(test::WriteBytes(f.store.ItemPath("big"), EncodeItemFile(big).value()));
    {
        // A plan without faults only records. It shows that the item can be read whole and that
        // Read#5 exists, on which the ReadAtTheEndEio case depends.
        fs::FaultPlan plan;
        ASSERT_EQ(f.store.ReadItem("big").item, big);
        const Trace trace = plan.Trace();
        ASSERT_EQ(std::count(trace.begin(), trace.end(), TracedCall{Call::Read, 5}), 1)
            << "the fifth read is the one that meets the end";
    }

    fs::FaultPlan plan({GetParam().fault});
    Item onlyTitle;
    onlyTitle.Title = "big";
    EXPECT_EQ(f.store.ReadItem("big").item, onlyTitle);
    EXPECT_TRUE(Reached(plan.Trace(), GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(Store, ReadFault,
                         ::testing::Values(ReadRow{"OpenEacces", {Call::Open, 1, EACCES}},
                                           ReadRow{"OpenEmfile", {Call::Open, 1, EMFILE}},
                                           ReadRow{"FirstReadEio", {Call::Read, 1, EIO}},
                                           ReadRow{"MidFileReadEio", {Call::Read, 2, EIO}},
                                           ReadRow{"ReadAtTheEndEio", {Call::Read, 5, EIO}}),
                         [](const auto& info) { return info.param.name; });

TEST(FileFaults, AStoredUrlThatCannotBeReadIsEmpty) {
    Folders f;
    ASSERT_TRUE(test::WriteBytes(f.store.ItemPath("memo"), kFormer));
    for (const Fault& fault : {Fault{Call::Open, 1, EACCES}, Fault{Call::Read, 1, EIO}}) {
        fs::FaultPlan plan({fault});
        EXPECT_EQ(f.store.ReadStoredUrl("memo"), "") << Name({fault.call, fault.nth});
    }
    // With the plan gone the URL is there, so the empty answers came from the faults and not from
    // the file. It is returned with its quotes, as stored.
    EXPECT_EQ(f.store.ReadStoredUrl("memo"), "\"https://former.example/\"");
}

TEST(FileFaults, AFolderThatCannotBeOpenedListsNoTitles) {
    Folders f;
    ASSERT_TRUE(test::WriteBytes(f.store.ItemPath("memo"), kFormer));
    for (const int error : {EACCES, EMFILE, ENOMEM}) {
        fs::FaultPlan plan({{Call::Opendir, 1, error}});
        EXPECT_EQ(f.store.ListTitles().titles.ToStrings(), std::vector<std::string>{})
            << std::strerror(error);
    }
    EXPECT_EQ(f.store.ListTitles().titles.ToStrings(), std::vector<std::string>{"memo"});
}

TEST(FileFaults, ADataFolderThatCannotBeCreatedIsReported) {
    // Folders is not used here because its constructor would already create the data folder.
    test::TempFolder temp;
    const ItemStore store(temp.Path("data"));
    // EEXIST is reported like the other errors, not taken as success.
    for (const int error : {EACCES, EROFS, ENOSPC, EEXIST}) {
        fs::FaultPlan plan({{Call::Mkdir, 1, error}});
        EXPECT_EQ(store.CreateDataFolder(), SystemError{error}) << std::strerror(error);
        EXPECT_TRUE(Reached(plan.Trace(), {Call::Mkdir, 1, error}));
    }
    // None of the failed attempts may have created anything; the call after this one, without a
    // plan, must succeed.
    EXPECT_EQ(test::ListNames(temp.Path()), std::vector<std::string>{});
    EXPECT_EQ(store.CreateDataFolder(), SystemError{});
}

// Nothing fails once the plan is gone, and a new plan counts from the first call again.
TEST(FileFaults, APlanEndsWithItsScope) {
    Folders f;
    // The second round shows that counting starts anew: earlier saves have opened files by then,
    // yet the new plan still hits the first open of its own save.
    for (int round = 0; round < 2; ++round) {
        {
            fs::FaultPlan plan({{Call::Open, 1, EACCES}});
            EXPECT_EQ(f.store.StoreItem(Edited("memo")).outcome, SaveOutcome::Failed) << round;
        }
        EXPECT_EQ(f.store.StoreItem(Edited("memo")).outcome, SaveOutcome::Written) << round;
    }
}

}  // namespace
}  // namespace torvela
