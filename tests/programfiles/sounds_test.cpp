// The sounds the build makes beside the program from resources/sounds.txt: each one a WAV
// file the media player can play, of a length a person can hear, not silent; and the
// recorded voices say the words their screens print. (That every sound a trick asks for is
// made is checked by the recording player in every trick's test.)
#include "cards/tours/tour60.h"
#include "support/doubles.h"
#include "support/magnetopanel.h"
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

// One entry of the table. The kind chooses the checks: a "sox" sound is held to fixed limits of
// length, an "espeak:" one to limits reckoned from the words in what.
struct Sound {
    QString name;
    QString kind;   // "sox" or "espeak:<voice>"
    QString what;   // the words or the effects
};

// Reads the table afresh at each call. A bad line is recorded as a failure and skipped, so the
// caller still gets the readable entries; a file that won't open gives an empty table. ADD_FAILURE
// serves here because gtest's ASSERT macros cannot be used in a function that returns a value.
std::vector<Sound> soundTable()
{
    QFile file(QStringLiteral(TOURS_RESOURCES_DIR "/sounds.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "resources/sounds.txt cannot be read";
        return {};
    }
    // Name and kind hold no blanks and the rest of the line is the third part: "as.wav espeak:fr
    // As de pique" gives "as.wav", "espeak:fr" and "As de pique". An entry may not be indented,
    // though a # line may.
    static const QRegularExpression entry(QStringLiteral("^(\\S+)\\s+(\\S+)\\s+(.+)$"));
    std::vector<Sound> sounds;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch()) {
            ADD_FAILURE() << "unreadable line: " << line.toStdString();
            continue;
        }
        sounds.push_back({m.captured(1), m.captured(2), m.captured(3).trimmed()});
    }
    return sounds;
}

// The exact name, case included, or null. The pointer reaches into the caller's vector, so the
// vector must outlive it and stay unchanged; hence the tests keep the table in a local variable.
const Sound* findSound(const std::vector<Sound>& table, const QString& name)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const Sound& s) { return s.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// What a WAV file holds, as far as a player needs it.
struct Wav {
    // To be looked at first: when it is set, the numbers below may be zero or only partly filled
    // in.
    QString error;   // empty when the file is a sound a player can play
    int format = 0, channels = 0, rate = 0, bits = 0;
    double seconds = 0;
    double peak = 0;   // largest sample, 1 = full scale
};

// Walks the chunks of the file and stops at the first "data" chunk, whose samples are measured
// with the format read before it. Whatever goes wrong is told in error, never by a test failure
// here.
Wav readWav(const QString& path)
{
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wav.error = QStringLiteral("missing");
        return wav;
    }
    const QByteArray bytes = file.readAll();
    // Neither reader checks bounds, so each use needs a size check ahead of it.
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        wav.error = QStringLiteral("not a RIFF WAVE file");
        return wav;
    }
    // The RIFF size leaves out its own first 8 bytes: a file of 1044 bytes must say 1036. A file
    // cut short or with bytes left over at the end is refused.
    if (u32(4) != quint32(bytes.size() - 8)) {
        wav.error = QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(u32(4)).arg(bytes.size());
        return wav;
    }
    bool haveFormat = false;
    // A chunk header takes 8 bytes; fewer than that at the end stop the walk.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) {
            wav.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return wav;
        }
        // The fields used reach to byte 15 of the chunk. A shorter "fmt " is passed over, and the
        // samples are then refused for want of a format.
        if (id == "fmt " && size >= 16) {
            haveFormat = true;
            wav.format = u16(body);
            wav.channels = u16(body + 2);
            wav.rate = int(u32(body + 4));
            wav.bits = u16(body + 14);
        } else if (id == "data") {
            // Format 1 is plain PCM. Refusing zero channels or a zero rate also keeps the
            // divisions below from dividing by zero.
            if (!haveFormat || wav.format != 1 || wav.bits != 16 || wav.channels < 1 || wav.rate <= 0) {
                wav.error = QStringLiteral("not 16-bit PCM before its samples");
                return wav;
            }
            // Counts the samples of all channels together: 88200 bytes in mono at 22050 Hz are
            // 44100 samples, so 2 seconds. An empty chunk is no error here; it gives length 0 and
            // peak 0, which the test's limits reject.
            const qsizetype samples = size / 2;
            wav.seconds = double(samples / wav.channels) / wav.rate;
            // An int, because the lowest sample, -32768, has no positive counterpart in 16 bits;
            // it counts as 32768, a peak of exactly 1.
            int peak = 0;
            for (qsizetype i = 0; i < samples; ++i)
                peak = std::max(peak, std::abs(int(qint16(u16(body + 2 * i)))));
            wav.peak = peak / 32768.0;
            return wav;
        }
        // Chunks start at even offsets: a body at 20 with 5 bytes ends at 25, and the next header
        // is at 26.
        at = body + size + (size & 1);
    }
    wav.error = QStringLiteral("no samples");
    return wav;
}

TEST(Sounds, EveryOneIsAPlayableWavOfAHearableLength)
{
    const std::vector<Sound> table = soundTable();
    // Without this an empty or shortened table would pass, as the loop would have little or
    // nothing to check.
    ASSERT_GE(table.size(), 44u);
    for (const Sound& sound : table) {
        SCOPED_TRACE(sound.name.toStdString());
        const Wav wav = readWav(testsupport::builtProgramFolder() + QStringLiteral("/sound/") + sound.name);
        // Fatal, since the measures mean nothing after an error; the sounds later in the table
        // then go unchecked in that run.
        ASSERT_TRUE(wav.error.isEmpty()) << wav.error.toStdString();
        EXPECT_EQ(wav.channels, 1);
        EXPECT_GE(wav.rate, 11025);
        if (sound.kind == QLatin1String("sox")) {
            // A click is short; applause lasts the two seconds of its step.
            EXPECT_GE(wav.seconds, 0.01);
            EXPECT_LE(wav.seconds, 2.0);
        } else {
            ASSERT_TRUE(sound.kind.startsWith(QLatin1String("espeak:")));
            // About two words a second: a voice neither cut short nor drawn out.
            const double words = sound.what.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
            // Twelve words must last from 3 to 14 seconds. For three words or fewer the 0.8 second
            // floor is the stricter one.
            EXPECT_GE(wav.seconds, 0.8);
            EXPECT_GE(wav.seconds, words / 4.0);
            EXPECT_LE(wav.seconds, words + 2.0);
        }
        // Some sample must reach about 3277 of 32768.
        EXPECT_GE(wav.peak, 0.1) << "silent";
    }
}

TEST(Sounds, TheTableNamesEachFileOnceAndEveryFileIsMade)
{
    std::map<QString, int> seen;
    for (const Sound& sound : soundTable()) {
        // Lower case makes "Click.wav" and "click.wav" count as the same file; a new key starts at
        // 0, so the first sighting gives 1.
        EXPECT_EQ(++seen[sound.name.toLower()], 1) << sound.name.toStdString();
        EXPECT_TRUE(testsupport::isBuiltSound(QStringLiteral("sound\\") + sound.name)) << sound.name.toStdString();
    }
    // The program asks for names in any case, as its files were named.
    EXPECT_TRUE(testsupport::isBuiltSound(QStringLiteral("sound\\click.WAV")));
    EXPECT_TRUE(testsupport::isBuiltSound(QStringLiteral("sound\\a60s1.wav")));
    // A name outside the sequence, whose voices end at 08: it shows that isBuiltSound can also
    // answer no.
    EXPECT_FALSE(testsupport::isBuiltSound(QStringLiteral("sound\\A12IS09.wav")));
}

// --- The words of the voices ----------------------------------------------------------

// The words of a text, without the punctuation that only paces the voice.
QStringList words(const QString& text)
{
    // Strips only the ends of a word: "fois..." becomes "fois", "Déplacez-vous" keeps its hyphen,
    // and a lone "..." vanishes. Case is kept, so the comparisons are sensitive to it.
    static const QRegularExpression pause(QStringLiteral("^[.,:;!?…]+|[.,:;!?…]+$"));
    QStringList list;
    for (QString word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        word.remove(pause);
        if (!word.isEmpty())
            list << word;
    }
    return list;
}

// The blank after each line keeps its last word from running into the next line's first, so where
// the screen breaks its lines doesn't matter.
QStringList wordsOfScreen(const std::vector<testsupport::LignePanneau>& lines)
{
    QString text;
    for (const testsupport::LignePanneau& line : lines)
        text += QString::fromUtf8(line.texte) + QLatin1Char(' ');
    return words(text);
}

// An unknown name is recorded as a failure and gives an empty list, so the other screens are still
// compared.
QStringList wordsOfSound(const QString& name)
{
    const std::vector<Sound> table = soundTable();
    const Sound* sound = findSound(table, name);
    if (!sound) {
        ADD_FAILURE() << name.toStdString() << " is not in the table";
        return {};
    }
    return words(sound->what);
}

// One screen: the ending of its voice's name, then the three arguments handed to
// instructionMagneto in this order.
struct Instruction {
    const char* voice;
    const char* move;
    const char* elimination;
    bool evenStart;
};

// Every screen of the sequence, by the end of its voice's name.
const Instruction instructions[] = {
    {"I0", "Déplacez-vous une fois... ", "Eliminez la carte N° 9.", false},
    {"P0", "Vous avez bien commencé.", "Eliminez la carte N° 9.", true},
    {"01", "Déplacez-vous 4 fois...", "Eliminez la carte N° 1", false},
    {"02", "Déplacez-vous 5 fois...", "Eliminez la carte N° 7", false},
    {"03", "Déplacez-vous 3 fois...", "Eliminez la carte N° 6 ", false},
    {"04", "Déplacez-vous 1 fois...", "Eliminez la carte N° 4", false},
    {"05", "Déplacez-vous 2 fois...", "Eliminez la carte N° 2 ", false},
    {"06", "Déplacez-vous 5 fois...", "Eliminez la carte N° 8", false},
    {"07", "Déplacez-vous 2 fois...", "Eliminez la carte N° 3 ", false},
};

// The start is joined to each ending: "A12IS" and "I0" give "A12ISI0.wav".
struct Sequence {
    const char* voices;        // the names' common start
    const char* lastCard;      // what the conclusion names
};

class MagnetoVoices : public ::testing::TestWithParam<Sequence> {};

// Eleven voices for each sequence: the rules (00), the nine instructions, and the conclusion (08),
// which alone depends on lastCard.
TEST_P(MagnetoVoices, SayTheWordsOfEachScreen)
{
    const QString start = QString::fromLatin1(GetParam().voices);
    EXPECT_EQ(wordsOfSound(start + QStringLiteral("00.wav")), wordsOfScreen(testsupport::reglesMagneto()));
    for (const Instruction& instruction : instructions) {
        SCOPED_TRACE(instruction.voice);
        EXPECT_EQ(wordsOfSound(start + QString::fromLatin1(instruction.voice) + QStringLiteral(".wav")),
                  wordsOfScreen(testsupport::instructionMagneto(instruction.move, instruction.elimination,
                                                                 instruction.evenStart)));
    }
    EXPECT_EQ(wordsOfSound(start + QStringLiteral("08.wav")),
              wordsOfScreen(testsupport::conclusionMagneto(GetParam().lastCard)));
}

INSTANTIATE_TEST_SUITE_P(, MagnetoVoices,
                         ::testing::Values(Sequence{"A12IS", "la DAME de COEUR"}, Sequence{"A56IS", "la carte N° 5."}),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             // The first three characters, "A12" or "A56", name the test; gtest
                             // wants these names unique and made of letters, digits or
                             // underscores.
                             return std::string(info.param.voices).substr(0, 3);
                         });

TEST(Sounds, EachWomanOfN60SaysTheLineHerScreenPrintsInAWomansVoice)
{
    const std::vector<Sound> table = soundTable();
    std::vector<QString> voices;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const cards::Woman60* woman = cards::woman60(k);
        ASSERT_NE(woman, nullptr);
        // Drops the folder, as the table lists bare names: "sound\x.wav" becomes "x.wav".
        const QString name = woman->voice.section(QLatin1Char('\\'), 1);
        const Sound* sound = findSound(table, name);
        ASSERT_NE(sound, nullptr) << name.toStdString();
        EXPECT_EQ(words(sound->what), words(cards::womanLine60(k)));
        // The "+f" asks eSpeak for one of its female variants.
        EXPECT_TRUE(sound->kind.startsWith(QLatin1String("espeak:fr+f"))) << sound->kind.toStdString();
        voices.push_back(sound->kind);
    }
    // Five women, five voices.
    std::sort(voices.begin(), voices.end());
    // std::unique drops only equal neighbours, hence the sort; it returns the end only if no voice
    // occurs twice.
    EXPECT_EQ(std::unique(voices.begin(), voices.end()), voices.end());
}

TEST(Sounds, TheAcesOfN57AreNamedInFrench)
{
    const std::vector<Sound> table = soundTable();
    const std::pair<const char*, const char*> aces[] = {
        {"as.wav", "As de pique"}, {"ah.wav", "As de cœur"}, {"ad.wav", "As de carreau"}, {"ac.wav", "As de trèfle"}};
    for (const auto& [name, said] : aces) {
        const Sound* sound = findSound(table, QString::fromLatin1(name));
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_EQ(words(sound->what), words(QString::fromUtf8(said))) << name;
        // The whole kind must match, so a variant such as "espeak:fr+f1" is refused here.
        EXPECT_EQ(sound->kind, QStringLiteral("espeak:fr"));
    }
}

} // namespace
