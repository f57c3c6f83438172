// N°105 "Magic-tél": a directory of one page per letter. The spectator picks a letter and
// reads the 11th number of its page; the magician names that number from the letter alone.
#include "misc/tours/tour105.h"
#include "app/imagepage.h"
#include "misc/zones.h"

namespace misc {

const std::array<ListeAnnuaire, 26>& annuaire()
{
    // Invented surnames; the other numbers lie in the ranges set aside for fiction.
    static const std::array<ListeAnnuaire, 26> listes = {{
        // A
        {{
            {"AGNARD", "03 53 01 72 28"},
            {"AIGIAC", "01 99 00 64 42"},
            {"AIGINE", "01 99 00 25 89"},
            {"AIGON", "04 65 71 92 58"},
            {"ALBOIS", "06 39 98 04 19"},
            {"ALET", "06 39 98 90 97"},
            {"AMBERAT", "01 99 00 19 70"},
            {"AMBOIS", "05 36 49 50 41"},
            {"ANSANT", "04 65 71 24 29"},
            {"ARBELLE", "03 53 01 76 37"},
            {"ARNAUD", "06 01 25 02 15"},
            {"AUBASSE", "05 36 49 86 10"},
            {"AUBEAU", "02 61 91 18 25"},
            {"AUBERON", "06 39 98 66 17"},
            {"AUDOLLE", "04 65 71 14 67"},
            {"AUGASSE", "02 61 91 94 66"},
            {"AVEAU", "05 36 49 39 40"},
            {"AZOLLE", "03 53 01 57 25"},
            {"AZON", "03 53 01 34 29"},
        }},
        // B
        {{
            {"BAGNY", "01 99 00 40 30"},
            {"BARERAT", "05 36 49 58 24"},
            {"BAROLLE", "01 99 00 54 54"},
            {"BAULLE", "02 61 91 86 79"},
            {"BEAGNY", "03 53 01 02 00"},
            {"BEALLE", "01 99 00 61 02"},
            {"BEARAT", "02 61 91 98 42"},
            {"BILIGNY", "04 65 71 50 28"},
            {"BILILLE", "01 99 00 34 75"},
            {"BLANASSE", "03 53 01 61 07"},
            {"BOILLE", "06 02 24 02 24"},
            {"BONELIN", "03 53 01 11 33"},
            {"BOSERAT", "02 61 91 14 37"},
            {"BOSOLLE", "02 61 91 88 03"},
            {"BRILLE", "04 65 71 96 98"},
            {"BRUGNAC", "01 99 00 29 80"},
            {"BRULLE", "05 36 49 33 85"},
            {"BUSERON", "04 65 71 59 14"},
            {"BUSET", "03 53 01 40 87"},
        }},
        // C
        {{
            {"CEREAU", "01 99 00 67 92"},
            {"CEROUX", "04 65 71 94 54"},
            {"CHAIN", "01 99 00 71 63"},
            {"CHAIS", "05 36 49 29 58"},
            {"CHAULT", "03 53 01 39 16"},
            {"CHERT", "04 65 71 34 22"},
            {"CIRERON", "05 36 49 58 99"},
            {"CIRIN", "01 99 00 70 83"},
            {"CLANT", "04 65 71 26 46"},
            {"CLARAT", "02 61 91 85 50"},
            {"CLASSE", "06 03 23 02 33"},
            {"CLOND", "06 39 98 64 18"},
            {"CORARET", "06 39 98 80 05"},
            {"CORINE", "06 39 98 17 50"},
            {"COROUX", "02 61 91 76 67"},
            {"COURT", "05 36 49 83 03"},
            {"CRENNET", "03 53 01 23 64"},
            {"CRORET", "04 65 71 15 86"},
            {"CUVINE", "06 39 98 83 44"},
        }},
        // D
        {{
            {"DAIS", "04 65 71 94 23"},
            {"DAMERAT", "04 65 71 23 86"},
            {"DELONNET", "05 36 49 50 60"},
            {"DENOLLE", "03 53 01 48 47"},
            {"DESIAC", "01 99 00 74 11"},
            {"DIGANT", "06 39 98 60 64"},
            {"DIGERT", "05 36 49 61 37"},
            {"DOLELIN", "06 39 98 78 27"},
            {"DOLIGNY", "03 53 01 86 30"},
            {"DOURD", "05 36 49 34 74"},
            {"DRANE", "06 04 22 02 42"},
            {"DROER", "04 65 71 50 14"},
            {"DROULT", "05 36 49 88 63"},
            {"DULLE", "06 39 98 27 79"},
            {"DUMASSE", "02 61 91 57 32"},
            {"DUMILLE", "03 53 01 29 92"},
            {"DUMINE", "02 61 91 48 24"},
            {"DURARET", "05 36 49 02 12"},
            {"DURIER", "02 61 91 18 01"},
        }},
        // E
        {{
            {"EBON", "03 53 01 65 97"},
            {"EBONNET", "06 39 98 39 80"},
            {"ECHARET", "01 99 00 66 79"},
            {"ECHENAC", "06 39 98 12 77"},
            {"ECHIGNY", "05 36 49 64 72"},
            {"EGLARET", "06 39 98 11 88"},
            {"EGLELLE", "04 65 71 37 57"},
            {"EGLON", "01 99 00 89 95"},
            {"EMBARD", "03 53 01 87 91"},
            {"EMBEAU", "03 53 01 12 24"},
            {"EMBONNET", "06 05 21 02 51"},
            {"ENGAULT", "02 61 91 92 71"},
            {"ENIN", "05 36 49 93 73"},
            {"EPEAU", "02 61 91 04 22"},
            {"ESOT", "04 65 71 22 44"},
            {"EUDAND", "01 99 00 36 03"},
            {"EUDENAC", "05 36 49 80 90"},
            {"EUGARET", "01 99 00 83 06"},
            {"EVRERT", "06 39 98 10 97"},
        }},
        // F
        {{
            {"FAET", "01 99 00 94 20"},
            {"FANT", "04 65 71 34 06"},
            {"FARIER", "04 65 71 42 30"},
            {"FARIGNY", "06 39 98 54 89"},
            {"FELAND", "06 39 98 98 91"},
            {"FELILLE", "04 65 71 64 90"},
            {"FERARET", "02 61 91 92 96"},
            {"FERIAC", "05 36 49 19 77"},
            {"FILIGNAC", "03 53 01 81 36"},
            {"FIQARET", "05 36 49 48 90"},
            {"FIQONNET", "06 06 20 02 60"},
            {"FIROUX", "02 61 91 28 54"},
            {"FLAUD", "03 53 01 90 78"},
            {"FOLELLE", "05 36 49 41 74"},
            {"FOLIAC", "04 65 71 65 03"},
            {"FOULLE", "03 53 01 26 78"},
            {"FRONE", "06 39 98 03 10"},
            {"FRORON", "01 99 00 08 78"},
            {"FUGNY", "04 65 71 59 47"},
        }},
        // G
        {{
            {"GABEAU", "01 99 00 07 89"},
            {"GAULIN", "06 39 98 35 03"},
            {"GAURAT", "05 36 49 24 60"},
            {"GAURD", "03 53 01 02 81"},
            {"GENIN", "03 53 01 33 04"},
            {"GENONNET", "01 99 00 07 09"},
            {"GERANT", "06 39 98 23 25"},
            {"GIRIER", "02 61 91 25 45"},
            {"GLOND", "02 61 91 08 93"},
            {"GOBERAT", "05 36 49 08 06"},
            {"GOBIAC", "06 07 19 01 79"},
            {"GOBIER", "02 61 91 90 37"},
            {"GRAULT", "04 65 71 76 46"},
            {"GRELLE", "05 36 49 45 89"},
            {"GRINAC", "06 39 98 34 73"},
            {"GRIOT", "01 99 00 43 67"},
            {"GRIRON", "04 65 71 60 04"},
            {"GROUX", "02 61 91 42 66"},
            {"GUYARD", "02 61 91 49 22"},
        }},
        // H
        {{
            {"HABARD", "06 39 98 09 24"},
            {"HABASSE", "06 39 98 26 75"},
            {"HAMASSE", "02 61 91 80 32"},
            {"HAMAULT", "06 39 98 13 03"},
            {"HAMIN", "02 61 91 24 64"},
            {"HAMINE", "06 39 98 14 47"},
            {"HAUGNAC", "04 65 71 48 85"},
            {"HENIAC", "05 36 49 70 72"},
            {"HERIER", "04 65 71 49 10"},
            {"HILANT", "03 53 01 07 23"},
            {"HILET", "06 08 18 01 88"},
            {"HORIER", "01 99 00 17 19"},
            {"HOUET", "04 65 71 95 26"},
            {"HUMEAU", "03 53 01 53 12"},
            {"HUMIGNAC", "04 65 71 19 86"},
            {"HURANT", "01 99 00 97 06"},
            {"HURASSE", "06 39 98 22 38"},
            {"HURAUD", "05 36 49 80 39"},
            {"HYVILLE", "02 61 91 11 37"},
        }},
        // I
        {{
            {"IBERAT", "01 99 00 30 45"},
            {"IGANT", "05 36 49 08 69"},
            {"IMPENAC", "01 99 00 70 07"},
            {"IMPIN", "03 53 01 95 13"},
            {"INGEAU", "02 61 91 45 89"},
            {"INGINE", "06 39 98 62 65"},
            {"IRLILLE", "01 99 00 03 90"},
            {"IRLOUX", "02 61 91 68 96"},
            {"IRMAND", "04 65 71 69 82"},
            {"IRMIER", "04 65 71 04 67"},
            {"ISNAND", "06 09 17 01 97"},
            {"ISNIGNY", "06 39 98 86 13"},
            {"ISNOIS", "02 61 91 70 43"},
            {"ISOAU", "02 61 91 03 76"},
            {"ISOIN", "04 65 71 30 54"},
            {"ISOLLE", "05 36 49 57 58"},
            {"ISONNET", "03 53 01 24 76"},
            {"ITINAC", "06 39 98 52 07"},
            {"ITIRAT", "03 53 01 20 54"},
        }},
        // J
        {{
            {"JALELLE", "04 65 71 22 07"},
            {"JAMET", "06 39 98 50 25"},
            {"JANARET", "03 53 01 73 92"},
            {"JANINE", "03 53 01 21 51"},
            {"JARAULT", "05 36 49 23 81"},
            {"JARERAT", "04 65 71 21 29"},
            {"JAVIAC", "04 65 71 02 29"},
            {"JAVIGNAC", "04 65 71 93 16"},
            {"JEANE", "05 36 49 68 47"},
            {"JEAOT", "01 99 00 54 27"},
            {"JOAU", "06 10 16 11 06"},
            {"JOLET", "04 65 71 98 68"},
            {"JOSEAU", "05 36 49 93 21"},
            {"JOSIN", "03 53 01 63 62"},
            {"JOVAUD", "04 65 71 85 78"},
            {"JOVOIS", "06 39 98 06 23"},
            {"JUGELIN", "06 39 98 01 01"},
            {"JULON", "04 65 71 11 98"},
            {"JUSOT", "02 61 91 80 96"},
        }},
        // K
        {{
            {"KALILLE", "02 61 91 41 15"},
            {"KALIN", "02 61 91 41 54"},
            {"KALLE", "02 61 91 61 86"},
            {"KELELIN", "05 36 49 31 17"},
            {"KEROLLE", "01 99 00 05 80"},
            {"KEVOT", "03 53 01 59 29"},
            {"KIDELIN", "04 65 71 25 13"},
            {"KILONNET", "05 36 49 33 89"},
            {"KOBEAU", "04 65 71 97 34"},
            {"KOBERT", "06 39 98 93 64"},
            {"KOBONNET", "06 11 15 11 15"},
            {"KORIAC", "01 99 00 31 85"},
            {"KRAND", "03 53 01 99 35"},
            {"KRANNET", "01 99 00 45 87"},
            {"KRERON", "05 36 49 71 57"},
            {"KUNELIN", "04 65 71 33 08"},
            {"KUNETTE", "03 53 01 83 36"},
            {"KUNIN", "02 61 91 10 77"},
            {"KUNOUX", "04 65 71 08 82"},
        }},
        // L
        {{
            {"LABAULT", "01 99 00 61 10"},
            {"LANERON", "05 36 49 28 62"},
            {"LANOT", "01 99 00 01 97"},
            {"LANT", "04 65 71 87 96"},
            {"LARANT", "05 36 49 20 80"},
            {"LAROT", "02 61 91 89 05"},
            {"LAULT", "01 99 00 27 44"},
            {"LAVIGNAC", "03 53 01 86 62"},
            {"LAVOIS", "04 65 71 02 87"},
            {"LEBASSE", "05 36 49 07 70"},
            {"LEBEAU", "06 12 14 11 24"},
            {"LEBERON", "04 65 71 31 96"},
            {"LESONNET", "02 61 91 45 33"},
            {"LISARD", "04 65 71 32 38"},
            {"LOBELLE", "01 99 00 43 98"},
            {"LOUGNAC", "01 99 00 20 36"},
            {"LUCERAT", "05 36 49 86 87"},
            {"LUCOUX", "02 61 91 60 06"},
            {"LURET", "06 39 98 71 09"},
        }},
        // M
        {{
            {"MALON", "06 39 98 37 83"},
            {"MARARET", "04 65 71 09 52"},
            {"MASELIN", "03 53 01 06 50"},
            {"MAUND", "03 53 01 62 62"},
            {"MELELLE", "05 36 49 05 38"},
            {"MILERAT", "01 99 00 40 18"},
            {"MION", "01 99 00 36 01"},
            {"MIRARD", "04 65 71 72 24"},
            {"MIRELLE", "04 65 71 10 45"},
            {"MIRIN", "05 36 49 31 40"},
            {"MIRT", "06 13 13 11 33"},
            {"MODELIN", "01 99 00 43 48"},
            {"MOLENAC", "03 53 01 01 90"},
            {"MONIGNAC", "05 36 49 11 54"},
            {"MORIER", "04 65 71 44 83"},
            {"MOTERT", "03 53 01 71 08"},
            {"MOTOIS", "05 36 49 44 86"},
            {"MOUAC", "05 36 49 32 88"},
            {"MURERT", "03 53 01 51 38"},
        }},
        // N
        {{
            {"NADIN", "01 99 00 79 05"},
            {"NAOT", "04 65 71 61 05"},
            {"NAURAT", "05 36 49 28 83"},
            {"NAURT", "04 65 71 16 37"},
            {"NAVOUX", "03 53 01 73 30"},
            {"NEVENAC", "02 61 91 41 39"},
            {"NINE", "04 65 71 67 91"},
            {"NIVIAC", "03 53 01 97 65"},
            {"NOBENAC", "04 65 71 81 18"},
            {"NOBIN", "01 99 00 96 76"},
            {"NOGNAC", "06 14 12 11 42"},
            {"NOIRON", "06 39 98 88 15"},
            {"NOVIGNY", "04 65 71 24 09"},
            {"NUET", "05 36 49 07 69"},
            {"NUGEAU", "06 39 98 20 55"},
            {"NUGELLE", "02 61 91 47 81"},
            {"NUGONNET", "05 36 49 39 89"},
            {"NULIN", "04 65 71 85 04"},
            {"NUTTE", "02 61 91 22 29"},
        }},
        // O
        {{
            {"OCTINE", "01 99 00 46 23"},
            {"OCTOIS", "04 65 71 79 08"},
            {"ODILLE", "05 36 49 78 22"},
            {"OGIGNAC", "06 39 98 06 34"},
            {"OLOUX", "01 99 00 63 17"},
            {"OMELIN", "06 39 98 69 64"},
            {"OMIGNY", "02 61 91 14 18"},
            {"OPPOT", "06 39 98 37 27"},
            {"ORLOUX", "04 65 71 79 35"},
            {"ORMINE", "04 65 71 52 13"},
            {"OSARD", "06 15 11 11 51"},
            {"OSERON", "05 36 49 88 68"},
            {"OSTELIN", "04 65 71 63 16"},
            {"OSTON", "01 99 00 67 28"},
            {"OULIN", "05 36 49 67 33"},
            {"OUVAULT", "03 53 01 18 51"},
            {"OVASSE", "01 99 00 18 32"},
            {"OVIER", "03 53 01 04 73"},
            {"OZIER", "02 61 91 57 28"},
        }},
        // P
        {{
            {"PARAULT", "02 61 91 96 10"},
            {"PARIGNY", "06 39 98 59 19"},
            {"PASIN", "04 65 71 77 45"},
            {"PEITTE", "02 61 91 13 32"},
            {"PELET", "01 99 00 06 85"},
            {"PELOIS", "05 36 49 65 25"},
            {"PETASSE", "01 99 00 51 48"},
            {"PIAU", "02 61 91 70 35"},
            {"PICEAU", "04 65 71 59 20"},
            {"PICOT", "05 36 49 70 48"},
            {"PLATTE", "06 16 10 11 60"},
            {"PONASSE", "04 65 71 82 27"},
            {"PONELLE", "04 65 71 01 59"},
            {"PONETTE", "04 65 71 02 43"},
            {"PONIN", "04 65 71 82 67"},
            {"POUNE", "02 61 91 12 52"},
            {"PROGNAC", "04 65 71 27 66"},
            {"PROLLE", "02 61 91 18 51"},
            {"PUET", "04 65 71 75 30"},
        }},
        // Q
        {{
            {"QUAON", "04 65 71 04 62"},
            {"QUAOT", "03 53 01 05 70"},
            {"QUARIN", "02 61 91 46 63"},
            {"QUATENAC", "04 65 71 52 55"},
            {"QUATERT", "01 99 00 54 75"},
            {"QUELERON", "01 99 00 52 48"},
            {"QUELOUX", "02 61 91 48 20"},
            {"QUENELIN", "04 65 71 75 21"},
            {"QUENOT", "06 39 98 05 07"},
            {"QUERAND", "02 61 91 64 22"},
            {"QUERIAC", "06 17 09 10 79"},
            {"QUERIER", "03 53 01 70 43"},
            {"QUERINE", "05 36 49 70 53"},
            {"QUEROUX", "03 53 01 70 09"},
            {"QUESERON", "04 65 71 63 60"},
            {"QUESIGNAC", "02 61 91 75 83"},
            {"QUESILLE", "03 53 01 55 02"},
            {"QUETETTE", "06 39 98 90 83"},
            {"QUETIER", "03 53 01 12 66"},
        }},
        // R
        {{
            {"RABIER", "01 99 00 90 18"},
            {"RAMELIN", "02 61 91 79 46"},
            {"RAND", "04 65 71 15 07"},
            {"RANENAC", "03 53 01 19 09"},
            {"RATTE", "06 39 98 45 26"},
            {"REMILLE", "06 39 98 67 12"},
            {"REMINE", "02 61 91 09 69"},
            {"REMOIS", "05 36 49 64 76"},
            {"RENARET", "02 61 91 47 89"},
            {"REVIGNY", "01 99 00 76 01"},
            {"RICAULT", "06 18 08 10 88"},
            {"RICET", "01 99 00 06 47"},
            {"RICOIS", "03 53 01 39 91"},
            {"RINNET", "01 99 00 05 11"},
            {"ROCELIN", "03 53 01 34 89"},
            {"ROCOIS", "05 36 49 43 45"},
            {"ROCOUX", "01 99 00 10 05"},
            {"ROLILLE", "03 53 01 78 38"},
            {"ROSIGNAC", "01 99 00 18 26"},
        }},
        // S
        {{
            {"SABARD", "01 99 00 41 77"},
            {"SALELLE", "06 39 98 81 20"},
            {"SAUSSE", "02 61 91 69 41"},
            {"SELIN", "06 39 98 83 31"},
            {"SELONNET", "05 36 49 82 63"},
            {"SERELLE", "01 99 00 73 61"},
            {"SERIAC", "03 53 01 83 14"},
            {"SEVOIS", "01 99 00 62 08"},
            {"SEVON", "01 99 00 66 98"},
            {"SIAU", "02 61 91 95 47"},
            {"SILERT", "06 19 07 10 97"},
            {"SIMET", "02 61 91 92 49"},
            {"SIMINE", "05 36 49 03 31"},
            {"SIMOIS", "04 65 71 95 08"},
            {"SOLIER", "02 61 91 32 89"},
            {"SOMON", "04 65 71 38 08"},
            {"SOTANT", "06 39 98 07 21"},
            {"SOUND", "02 61 91 85 23"},
            {"SOUNNET", "01 99 00 66 62"},
        }},
        // T
        {{
            {"TALAUD", "04 65 71 22 40"},
            {"TALERON", "06 39 98 68 87"},
            {"TARARD", "03 53 01 83 44"},
            {"TARONNET", "06 39 98 77 29"},
            {"TENAUD", "03 53 01 85 41"},
            {"TENIN", "05 36 49 66 00"},
            {"TERAULT", "01 99 00 81 96"},
            {"TESIGNAC", "05 36 49 94 10"},
            {"TESILLE", "03 53 01 37 12"},
            {"TIGNAC", "04 65 71 12 89"},
            {"TILLE", "06 20 06 20 06"},
            {"TISOT", "06 39 98 59 29"},
            {"TOLASSE", "05 36 49 73 24"},
            {"TOLELIN", "04 65 71 75 13"},
            {"TOLIGNAC", "04 65 71 70 78"},
            {"TOUAC", "05 36 49 03 37"},
            {"TRATTE", "03 53 01 17 99"},
            {"TRELIN", "02 61 91 17 04"},
            {"TRETTE", "01 99 00 34 87"},
        }},
        // U
        {{
            {"UBOIS", "01 99 00 50 28"},
            {"UDENNET", "01 99 00 48 70"},
            {"UGAULT", "02 61 91 21 60"},
            {"UGURAT", "05 36 49 51 83"},
            {"ULINE", "01 99 00 11 73"},
            {"ULROT", "06 39 98 42 51"},
            {"UMANT", "01 99 00 80 06"},
            {"UMET", "06 39 98 62 74"},
            {"UNGON", "06 39 98 92 99"},
            {"URARET", "05 36 49 95 33"},
            {"URBIGNAC", "06 21 05 20 15"},
            {"USARD", "01 99 00 49 30"},
            {"USSON", "06 39 98 48 32"},
            {"USSONNET", "02 61 91 92 82"},
            {"UTIGNY", "03 53 01 42 85"},
            {"UZASSE", "04 65 71 68 92"},
            {"UZIER", "02 61 91 20 16"},
            {"UZIGNY", "01 99 00 68 50"},
            {"UZON", "06 39 98 72 59"},
        }},
        // V
        {{
            {"VARERAT", "05 36 49 64 77"},
            {"VARETTE", "05 36 49 01 45"},
            {"VARIGNAC", "02 61 91 90 66"},
            {"VASAULT", "05 36 49 36 71"},
            {"VASOLLE", "04 65 71 86 89"},
            {"VAUND", "06 39 98 62 17"},
            {"VENANT", "03 53 01 10 73"},
            {"VENIER", "05 36 49 59 20"},
            {"VERASSE", "03 53 01 45 60"},
            {"VERERON", "01 99 00 66 86"},
            {"VESENAC", "06 22 04 20 24"},
            {"VIGAND", "05 36 49 12 23"},
            {"VIGANT", "01 99 00 59 47"},
            {"VILARD", "02 61 91 39 69"},
            {"VIND", "05 36 49 80 92"},
            {"VIRAULT", "04 65 71 05 74"},
            {"VOIGNY", "02 61 91 59 96"},
            {"VOLERT", "01 99 00 36 02"},
            {"VORARD", "01 99 00 44 66"},
        }},
        // W
        {{
            {"WALARD", "03 53 01 40 83"},
            {"WAON", "01 99 00 90 80"},
            {"WASERON", "01 99 00 93 44"},
            {"WATOT", "06 39 98 68 59"},
            {"WEBOT", "05 36 49 90 66"},
            {"WEIET", "04 65 71 65 33"},
            {"WELENAC", "06 39 98 48 06"},
            {"WELIN", "02 61 91 06 53"},
            {"WENASSE", "02 61 91 07 13"},
            {"WENIAC", "06 39 98 59 46"},
            {"WEROIS", "06 23 03 20 33"},
            {"WIDEAU", "02 61 91 55 12"},
            {"WILOUX", "04 65 71 53 55"},
            {"WINASSE", "02 61 91 75 73"},
            {"WINIER", "03 53 01 59 90"},
            {"WINON", "05 36 49 76 52"},
            {"WOBANT", "01 99 00 78 52"},
            {"WOBIN", "04 65 71 64 72"},
            {"WOLONNET", "04 65 71 18 64"},
        }},
        // X
        {{
            {"XANAC", "03 53 01 25 94"},
            {"XAOT", "03 53 01 15 04"},
            {"XARAUD", "06 39 98 48 68"},
            {"XARAULT", "04 65 71 31 63"},
            {"XARETTE", "02 61 91 81 84"},
            {"XAVELLE", "02 61 91 88 16"},
            {"XELIN", "02 61 91 55 76"},
            {"XEMENAC", "05 36 49 47 53"},
            {"XEMERT", "02 61 91 71 01"},
            {"XENNET", "04 65 71 69 84"},
            {"XERANT", "06 24 02 20 42"},
            {"XIBENAC", "04 65 71 76 24"},
            {"XIBERAT", "01 99 00 42 93"},
            {"XIREAU", "01 99 00 90 29"},
            {"XOLLE", "04 65 71 42 65"},
            {"XONNET", "01 99 00 39 87"},
            {"XORELIN", "03 53 01 99 32"},
            {"XORET", "05 36 49 34 01"},
            {"XULLE", "06 39 98 56 33"},
        }},
        // Y
        {{
            {"YABIN", "01 99 00 62 09"},
            {"YALIN", "01 99 00 86 97"},
            {"YANAND", "03 53 01 04 74"},
            {"YANILLE", "01 99 00 87 49"},
            {"YANONNET", "02 61 91 83 55"},
            {"YAON", "05 36 49 63 93"},
            {"YAULT", "02 61 91 30 33"},
            {"YOLIGNY", "06 39 98 53 80"},
            {"YOLILLE", "03 53 01 07 66"},
            {"YONET", "03 53 01 59 40"},
            {"YONOUX", "06 25 01 20 51"},
            {"YSARD", "01 99 00 41 69"},
            {"YSIGNY", "03 53 01 88 92"},
            {"YURASSE", "03 53 01 43 99"},
            {"YURIGNY", "05 36 49 61 39"},
            {"YUROT", "04 65 71 67 02"},
            {"YUROUX", "06 39 98 32 12"},
            {"YVOER", "05 36 49 05 26"},
            {"YVOIS", "01 99 00 90 01"},
        }},
        // Z
        {{
            {"ZABONNET", "05 36 49 96 09"},
            {"ZALLE", "01 99 00 73 30"},
            {"ZARIN", "02 61 91 20 52"},
            {"ZEMELLE", "06 39 98 13 47"},
            {"ZENARD", "01 99 00 09 32"},
            {"ZENIN", "05 36 49 50 42"},
            {"ZIMERON", "01 99 00 80 85"},
            {"ZIMIN", "01 99 00 99 99"},
            {"ZIRASSE", "06 39 98 33 26"},
            {"ZIRERT", "01 99 00 24 53"},
            {"ZIRONNET", "06 26 00 20 60"},
            {"ZOBET", "02 61 91 80 61"},
            {"ZOLILLE", "01 99 00 18 12"},
            {"ZOLIN", "04 65 71 13 42"},
            {"ZOLINE", "04 65 71 64 67"},
            {"ZOLOLLE", "05 36 49 39 28"},
            {"ZOLOUX", "01 99 00 45 54"},
            {"ZONAC", "04 65 71 94 85"},
            {"ZOROIS", "04 65 71 61 61"},
        }},
    }};
    return listes;
}

QString numeroDeLaLettre(int rang)
{
    const int autre = 26 - rang;
    return QStringLiteral("06 %1 %2 %3%4 %5%6")
        .arg(rang, 2, 10, QLatin1Char('0'))
        .arg(autre, 2, 10, QLatin1Char('0'))
        .arg(rang / 10)
        .arg(autre / 10)
        .arg(rang % 10)
        .arg(autre % 10);
}

QString ligneAnnuaire(const Abonne& abonne)
{
    return QString::fromLatin1(abonne.nom).leftJustified(12, QLatin1Char('.')) + QString::fromLatin1(abonne.numero);
}

namespace {

constexpr int kTour = 105;

const QColor kRouge(255, 0, 0);
const QColor kNoir(0, 0, 0);
constexpr int kTransparent = 1;

QString texteLettre(int k) { return k == 0 ? QStringLiteral("A") : QStringLiteral(" ") + QChar('A' + k); }
QPoint placeLettre(int k) { return k == 0 ? QPoint(4, 2) : QPoint(24 * k + 2, 2); }

// The letter strip along the top of the page: 26 open red squares with their letters.
void indexannuaire(platform::Surface& page)
{
    page.setFillStyle(kTransparent);
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.setForeColor(kRouge);
    for (int k = 0; k < 26; ++k)
        page.box(24 * k, 0, 24 * k + 24, 24, kRouge);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(13);
    page.setForeColor(kNoir);
    for (int k = 0; k < 26; ++k)
        page.printAt(placeLettre(k).x(), placeLettre(k).y(), texteLettre(k));
}

// Under the strip, the page of letter k, and its box shown red under its black letter.
void pageDeLaLettre(platform::Surface& page, int k)
{
    page.tab(5);
    page.print(QString());
    for (const Abonne& abonne : annuaire()[std::size_t(k)]) {
        page.tab(5);
        page.print(ligneAnnuaire(abonne));
    }
    page.filledBox(24 * k, 0, 24 * k + 24, 24, kRouge);
    page.setForeColor(kNoir);
    page.printAt(placeLettre(k).x(), placeLettre(k).y(), texteLettre(k));
}

// afficherannuaire: a click on the strip draws the page anew; on a border between two
// boxes only the bare strip remains.
void afficherannuaire(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    if (!strictlyInside(clic, 0, 0, 624, 24))
        return;
    platform::Surface& page = *fenetre.page;
    page.cls();
    indexannuaire(page);
    for (int k = 0; k < 26; ++k)
        if (strictlyInside(clic, 24 * k, 0, 24 * k + 24, 24))
            pageDeLaLettre(page, k);
}

} // namespace

void installerTour105(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        app::showImagepage(fenetre, 109, 320, 49);
        indexannuaire(*fenetre.page);
        pageDeLaLettre(*fenetre.page, 0);
    });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { afficherannuaire(fenetre); });
}

} // namespace misc
