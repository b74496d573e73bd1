// The workstation profile: what it reads, it writes back as the same
// profile; a network drive added to it reads back with its share; an error
// names the file and the line.
#include "FuzzSupport.h"
#include "platform/WorkstationProfile.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;
using platform::WorkstationProfile;

namespace {

// Flattens every compared field into one text, absent optionals as "-", so two profiles compare as
// strings and a mismatch prints readably.
QString described(const WorkstationProfile& p) {
    QStringList facts{p.user.value_or(u"-"_s),
                      p.domain.value_or(u"-"_s),
                      p.system,
                      QString::number(p.platformId),
                      p.program,
                      p.registry,
                      p.today ? p.today->toString(Qt::ISODate) : u"-"_s,
                      p.now ? p.now->toString(Qt::ISODate) : u"-"_s,
                      QString::number(p.screen.width()) + u'x' + QString::number(p.screen.height())};
    for (const auto& drive : p.drives)
        facts << QString(drive.letter) + QString::number(int(drive.type)) + drive.folder + u'|' + drive.share;
    for (const auto& share : p.shares)
        facts << share.name + u'|' + share.folder;
    facts << p.printers << (p.fonts ? p.fonts->join(u'|') : u"no fonts"_s);
    return facts.join(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // This path is what any error must name; parse gets the bytes directly.
    const QString path = u"/fuzz/workstation.ini"_s;
    QString error;
    const auto profile = WorkstationProfile::parse(path, bytes, &error);
    if (!profile) {
        fuzz::requireFileAndLine(error, path, bytes);
        return 0;
    }
    // The profile's own text must parse and describe the same as the profile it came from.
    const auto again = WorkstationProfile::parse(path, profile->text(), &error);
    fuzz::require(again.has_value(), "the profile's own text reads back", error);
    fuzz::require(described(*again) == described(*profile),
                  "the profile's own text reads as the same profile",
                  described(*profile) + u"\n---\n"_s + described(*again));

    // For each share the first letter from D to Z that is not yet a drive is taken; once all 23
    // are used, no more shares are tried.
    for (const auto& share : profile->shares) {
        QChar letter;
        for (char c = 'D'; c <= 'Z' && letter.isNull(); ++c)
            if (!profile->drives.contains(QChar(QLatin1Char(c))))
                letter = QChar(QLatin1Char(c));
        if (letter.isNull())
            break;
        const auto connected =
            WorkstationProfile::parse(path, profile->textWithNetworkDrive(letter, share.name), &error);
        // A refused text skips only this share; the following shares are still tried.
        if (!connected)
            continue; // a share name the profile cannot hold on a drive line: refused when connecting
        // value gives a default drive when the letter is missing, whose share would not match a
        // non-empty name.
        fuzz::require(connected->drives.value(letter).share == share.name,
                      "a connected drive keeps its share", share.name);
        const auto disconnected =
            WorkstationProfile::parse(path, connected->textWithoutDrive(letter), &error);
        // Removing the added drive must give back a profile described exactly like the original.
        fuzz::require(disconnected && described(*disconnected) == described(*profile),
                      "disconnecting gives the profile back", error);
    }
    return 0;
}
