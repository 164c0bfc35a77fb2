#pragma once

#include <optional>
#include <string>

#include "store/Item.h"
#include "store/ItemStore.h"
#include "store/StoredName.h"

namespace torvela {

// What the seven boxes hold, as their Text() gives it: the comment's line breaks CR LF.
struct BoxTexts {
    std::string title;
    std::string url;
    std::string custom1Title;
    std::string custom1Value;
    std::string custom2Title;
    std::string custom2Value;
    std::string comment;
};

// What a save of the boxes writes over the item they were filled with.
struct SaveContent {
    Item item;
    // The file as it was read, written in place of the fields: the fields cannot carry every file
    // written elsewhere (a lone CR in a line, a missing line, the NEC and IBM rows' codes).
    std::optional<std::string> asRead;
};

// Whether a box holds other text than the item shown under that stored name put there.
bool HasEdits(const StoredName& stored, const Item& shown, const BoxTexts& boxes);

// The title box still showing the stored name keeps the item under that name, whatever bytes it
// has (a code page 932 name copied from Windows); a title typed anew names the file it moves to.
// A comment box left as shown keeps the comment as read, lone LF and CR included. When no
// field's box differs from what was shown, the bytes read (given only for a whole read) go out.
SaveContent ContentToSave(const StoredName& stored, const Item& shown, const BoxTexts& boxes,
                          const std::optional<ItemFingerprint>& wholeRead);

}  // namespace torvela
