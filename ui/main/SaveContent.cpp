/*
 * Compares the boxes with the item they were filled from, to detect edits and to choose what a
 * save writes. Both share one test that leaves the title out, so a new title alone is an edit, yet
 * the bytes read can still go out unchanged under the new name.
 */
#include "ui/main/SaveContent.h"

#include "store/FileNames.h"
#include "ui/LineBreaks.h"

namespace torvela {
namespace {

bool FieldsAsShown(const Item& shown, const BoxTexts& boxes) {
    // The comment is compared in its CR LF form, as the box gives it: a stored "a\nb" matches a
    // box's "a\r\nb" and is no edit.
    return boxes.url == shown.URL && boxes.custom1Title == shown.Custom1Title &&
           boxes.custom1Value == shown.Custom1Value && boxes.custom2Title == shown.Custom2Title &&
           boxes.custom2Value == shown.Custom2Value &&
           boxes.comment == WithCrLfLineBreaks(shown.Comment);
}

}  // namespace

bool HasEdits(const StoredName& stored, const Item& shown, const BoxTexts& boxes) {
    return boxes.title != ShownTitle(stored.Bytes()) || !FieldsAsShown(shown, boxes);
}

SaveContent ContentToSave(const StoredName& stored, const Item& shown, const BoxTexts& boxes,
                          const std::optional<ItemFingerprint>& wholeRead) {
    const bool commentAsShown = boxes.comment == WithCrLfLineBreaks(shown.Comment);
    SaveContent content{
        .item = {.Title =
                     boxes.title == ShownTitle(stored.Bytes()) ? stored : StoredName(boxes.title),
                 .URL = boxes.url,
                 .Custom1Title = boxes.custom1Title,
                 .Custom1Value = boxes.custom1Value,
                 .Custom2Title = boxes.custom2Title,
                 .Custom2Value = boxes.custom2Value,
                 .Comment = commentAsShown ? shown.Comment : boxes.comment},
        .asRead = std::nullopt};
    // Without a whole read asRead stays empty, even when no field differs.
    if (wholeRead && FieldsAsShown(shown, boxes)) {
        content.asRead = wholeRead->bytes;
    }
    return content;
}

}  // namespace torvela
