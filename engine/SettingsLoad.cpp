#include "engine/SettingsLoad.h"

#include "engine/SettingsFolder.h"

namespace engine {

namespace {

std::string joined(const std::vector<std::string>& items, const char* separator = ", ") {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// The previous save, when the last one cannot serve alone. A damaged previous
// save gives what it still can, and is kept aside before the next save replaces it.
struct PreviousSave {
    SettingsValues values;
    std::string note;  // what was wrong with it, if anything
    bool found = false;
};

PreviousSave readPrevious(SettingsFolder& folder, bool canChangeFolder) {
    PreviousSave out;
    const FileRead file = folder.read(SettingsFolder::kPreviousFileName);
    if (file.status == FileRead::Status::Missing) return out;
    out.found = true;
    if (!file.ok()) {
        out.note = "the previous save " + folder.pathOf(SettingsFolder::kPreviousFileName) + " " + file.reason;
        return out;
    }
    SettingsTextRead read = readSettingsText(file.data);
    out.values = std::move(read.values);
    if (!read.intact) {
        out.note = "the previous save is damaged too (" + joined(read.problems, "; ") + ")";
        if (canChangeFolder) {
            const std::string aside = folder.keepAside(SettingsFolder::kPreviousFileName);
            if (!aside.empty()) out.note += " and was kept aside as " + aside;
        }
    }
    return out;
}

SettingsLoad fromPreviousOnly(SettingsFolder& folder, bool canChangeFolder, const std::string& whyNotTheLast) {
    SettingsLoad out;
    const PreviousSave previous = readPrevious(folder, canChangeFolder);
    const std::string last = folder.pathOf(SettingsFolder::kFileName);
    if (!previous.found) return out;  // a fresh installation: every reader sees its default
    out.values = previous.values;
    out.saveNow = true;
    out.report = "settings file " + last + " " + whyNotTheLast + "; the previous save was used (" +
                 std::to_string(out.values.size()) + " keys)";
    if (!previous.note.empty()) out.report += "; " + previous.note;
    return out;
}

// The last save is there but damaged: what it still says, completed from the previous save.
SettingsLoad recover(SettingsFolder& folder, bool canChangeFolder, SettingsTextRead last) {
    SettingsLoad out;
    const std::string lastPath = folder.pathOf(SettingsFolder::kFileName);
    const size_t recovered = last.values.size();
    out.values = std::move(last.values);

    const PreviousSave previous = readPrevious(folder, canChangeFolder);
    std::vector<std::string> fromPrevious;
    for (const auto& [key, value] : previous.values)
        if (out.values.emplace(key, value).second) fromPrevious.push_back(key);
    std::vector<std::string> lost;
    for (const std::string& name : last.lost)
        if (!out.values.contains(name)) lost.push_back(name);
    // Keys are never deleted, so a whole previous save holds every key but those first set in the
    // last save: what could not be told in the last one is most likely there, but cannot be known to be.
    std::vector<std::string> untold;
    if (!previous.found || !previous.note.empty())
        lost.insert(lost.end(), last.lostUnnamed.begin(), last.lostUnnamed.end());
    else
        untold = last.lostUnnamed;

    out.report = "settings file " + lastPath + " is damaged (" + joined(last.problems, "; ") + ")";
    if (canChangeFolder) {
        const std::string aside = folder.keepAside(SettingsFolder::kFileName);
        if (!aside.empty()) {
            out.report += "; it was kept aside as " + aside;
            out.saveNow = true;
        } else {
            out.report += "; it cannot be kept aside (" + folder.why() + "), so this run saves nothing over it";
            out.mustNotSave = true;
        }
    }
    out.report += "; recovered " + std::to_string(recovered) + (recovered == 1 ? " key" : " keys");
    if (!last.repaired.empty()) out.report += " (repaired: " + joined(last.repaired) + ")";
    if (!fromPrevious.empty()) out.report += "; from the previous save: " + joined(fromPrevious);
    if (!previous.note.empty()) out.report += "; " + previous.note;
    if (lost.empty() && untold.empty()) out.report += "; nothing was lost";
    if (!lost.empty()) out.report += "; lost: " + joined(lost);
    if (!untold.empty())
        out.report +=
            "; " + joined(untold) +
            " could not be read: the previous save gives back what it holds, a key first saved after it is lost";
    return out;
}

}  // namespace

SettingsLoad loadSettings(SettingsFolder& folder, bool canChangeFolder) {
    const FileRead last = folder.read(SettingsFolder::kFileName);
    switch (last.status) {
        case FileRead::Status::Ok: {
            SettingsTextRead read = readSettingsText(last.data);
            if (read.intact) return {std::move(read.values), {}, false, false};
            return recover(folder, canChangeFolder, std::move(read));
        }
        case FileRead::Status::Missing:
            // A kill between the two renames of a save leaves only the previous one.
            return fromPreviousOnly(folder, canChangeFolder, "is missing");
        case FileRead::Status::Unreadable: {
            // Only unreadable (permissions): left where it is, and never saved over.
            SettingsLoad out = fromPreviousOnly(folder, false, last.reason);
            out.mustNotSave = true;
            out.saveNow = false;
            if (out.report.empty())
                out.report = "settings file " + folder.pathOf(SettingsFolder::kFileName) + " " + last.reason;
            out.report += "; it is left as it is, and this run saves nothing so that it stays";
            return out;
        }
        case FileRead::Status::NotRegular:
        case FileRead::Status::TooLarge:
            break;
    }
    SettingsTextRead nothing;
    nothing.problems.push_back("it is " + last.reason);
    nothing.lostUnnamed.push_back("every entry");
    return recover(folder, canChangeFolder, std::move(nothing));
}

}  // namespace engine
