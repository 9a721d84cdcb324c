/*
 * Holds the buildings as a constant table and turns it into BuildingTemplate rows. An entry states
 * its number and name once, and Rows derives the text key, the type, the icon and the model path
 * from them, so these cannot drift apart. Rows keeps the table's order and builds a new vector at
 * each call.
 */
#include "tables/BuildingTemplate.h"

namespace fw {
namespace {

// Uses only plain values, with const char* for the name, so that the table can be constexpr.
// Entries are filled by position, so adding or moving a field means changing every line; the
// compiler would not notice two swapped integers.
struct Building {
    /// The tab times 1000 plus a number.
    int Id;
    // X and Z often differ, as the 7 and 5 of entry 1008, so their order in an entry matters.
    int X;
    int Z;
    // True only for some entries with ids from 2000 and from 4000 on: Cart02 can be copied, while
    // Cart01 and the Railing08 pieces cannot.
    bool CanCopy;
    // Serves both as the icon's name and as the last part of the model path, so the two assets
    // must be named alike. Its number need not follow the id: 2010 is BuildingAT22.
    const char* Name;
    // Becomes GemPrice unchanged; the table's values run from 5 to 600.
    int Gems;
};

// The ids have gaps, such as 1011 to 1015, and 4010 to 4020 stand before 4001, so neither an
// entry's index nor its neighbour tells its id. The ids are unique and have to stay so, since they
// become the keys. The array takes its size from the list, so a new building needs only a new line
// here.
constexpr Building kBuildings[] = {
    // clang-format off
    // id  x  z  copy   icon and model     gems
    {1001, 3, 3, false, "BuildingAT01",    20},
    {1002, 3, 3, false, "BuildingAT02",    20},
    {1003, 3, 3, false, "BuildingAT03",    20},
    {1004, 4, 4, false, "BuildingAT04",    20},
    {1005, 3, 3, false, "BuildingAT05",    20},
    {1006, 4, 4, false, "BuildingAT06",    100},
    {1007, 4, 4, false, "BuildingAT07",    100},
    {1008, 7, 5, false, "BuildingAT08",    150},
    {1009, 4, 6, false, "BuildingAT09",    150},
    {1010, 7, 4, false, "BuildingAT10",    300},
    {1011, 4, 4, false, "BuildingAT11",    200},
    {1015, 4, 3, false, "BuildingAT15",    200},
    {1016, 7, 7, false, "BuildingAT16",    300},
    {1017, 4, 4, false, "BuildingAT17",    300},
    {1018, 6, 4, false, "BuildingAT18",    300},
    {1019, 4, 8, false, "BuildingAT19",    500},
    {1020, 4, 8, false, "BuildingAT20",    500},
    {1021, 4, 6, false, "BuildingAT21",    500},
    {1025, 4, 3, false, "BuildingAT25",    100},
    {1026, 5, 5, false, "BuildingAT26",    300},
    {1027, 6, 5, false, "BuildingAT27",    300},
    {1028, 3, 3, false, "BuildingAT28",    100},
    {1031, 5, 4, false, "BuildingAT31",    600},
    {1032, 4, 4, false, "BuildingAT32",    100},
    {1034, 5, 5, false, "BuildingAT34",    150},
    {1044, 3, 3, false, "BuildingAT44",    100},
    {1045, 3, 4, false, "BuildingAT45",    200},
    {1046, 4, 3, false, "BuildingAT46",    200},
    {1047, 4, 4, false, "BuildingAT47",    200},
    {1048, 6, 6, false, "BuildingAT48",    300},
    {1053, 4, 4, false, "BuildingAT53",    300},
    {1054, 5, 4, false, "BuildingAT54",    400},
    {1055, 6, 5, false, "BuildingAT55",    600},
    {2001, 1, 2, false, "Cart01",          10},
    {2002, 1, 2, true,  "Cart02",          10},
    {2003, 1, 2, true,  "Cart03",          10},
    {2004, 1, 2, true,  "Cart04",          10},
    {2005, 1, 2, true,  "Cart05",          10},
    {2006, 1, 2, true,  "Cart06",          10},
    {2007, 1, 2, true,  "Cart07",          10},
    {2008, 1, 2, true,  "Cart08",          10},
    {2009, 1, 2, true,  "Cart09",          10},
    {2010, 2, 2, false, "BuildingAT22",    100},
    {2011, 2, 2, false, "BuildingAT23",    100},
    {2012, 2, 2, false, "BuildingAT24",    100},
    {2013, 2, 2, false, "BuildingAT36",    100},
    {2014, 2, 2, false, "BuildingAT37",    100},
    {2015, 3, 3, false, "BuildingAT38",    100},
    {2016, 4, 4, false, "BuildingAT39",    200},
    {2017, 2, 2, false, "BuildingAT40",    100},
    {2018, 2, 2, false, "BuildingAT41",    100},
    {2019, 2, 2, false, "BuildingAT42",    100},
    {2020, 2, 2, false, "BuildingAT43",    100},
    {2021, 3, 3, false, "BuildingAT50",    100},
    {3001, 2, 1, false, "Chair02_c01",     20},
    {3002, 2, 1, false, "Chair02_d01",     20},
    {3003, 2, 1, false, "Chair02_e01",     20},
    {3004, 2, 1, false, "Chair02_f01",     20},
    {3005, 2, 1, false, "Chair02_g01",     20},
    {3006, 2, 1, false, "Chair02_b01",     20},
    {3007, 2, 1, false, "Chair01_a02",     20},
    {3008, 2, 2, false, "Decoration_001",  20},
    {3009, 1, 4, false, "Decoration_002",  25},
    {3010, 4, 4, false, "Decoration_005",  50},
    {3011, 2, 1, false, "Flowerpot02_b01", 20},
    {3012, 2, 1, false, "Flowerpot02_b02", 20},
    {3013, 1, 1, false, "Light01_a01",     10},
    {3014, 1, 1, false, "Light01_a02",     10},
    {3015, 1, 1, false, "Light02_a02",     10},
    {3016, 1, 1, false, "Light03_a01",     10},
    {3017, 1, 1, false, "Light03_a02",     10},
    {3018, 1, 1, false, "Light03_a03",     10},
    {3019, 1, 1, false, "Light03_b01",     10},
    {3020, 1, 1, false, "Light03_b02",     10},
    {3021, 1, 1, false, "Light03_b03",     10},
    {3022, 1, 1, false, "Light03_c01",     10},
    {3023, 1, 1, false, "Light03_c02",     10},
    {3024, 1, 1, false, "Light03_c03",     10},
    {3025, 1, 1, false, "Light03_d01",     10},
    {3026, 1, 1, false, "Light03_d02",     10},
    {3027, 1, 1, false, "Light03_d03",     10},
    {3028, 1, 1, false, "Postbox01_a02",   10},
    {3029, 1, 1, false, "Postbox01_a04",   10},
    {3030, 1, 1, false, "Postbox01_a07",   10},
    {3031, 1, 1, false, "Postbox03_a09",   10},
    {3032, 1, 1, false, "Postbox03_e12",   10},
    {4010, 1, 1, true,  "Build_01",        5},
    {4011, 1, 1, true,  "Build_02",        5},
    {4012, 1, 1, true,  "Build_03",        5},
    {4013, 1, 1, true,  "Build_04",        5},
    {4014, 1, 1, true,  "Build_05",        5},
    {4015, 1, 1, true,  "Build_06",        5},
    {4016, 1, 1, true,  "Build_07",        5},
    {4017, 1, 1, true,  "Build_08",        5},
    {4018, 1, 1, true,  "Build_09",        5},
    {4019, 1, 1, true,  "Build_10",        5},
    {4020, 1, 1, true,  "Build_11",        5},
    {4001, 2, 1, true,  "Railing01_a05",   10},
    {4002, 2, 1, true,  "Railing03_a01",   10},
    {4003, 1, 3, false, "Railing08_a02",   10},
    {4004, 1, 3, false, "Railing08_a03",   10},
    {4005, 1, 3, false, "Railing08_a08",   10},
    {4006, 1, 1, true,  "Railing10_a02",   10},
    {4007, 1, 1, true,  "Railing10_a03",   10},
    {4008, 1, 1, true,  "Railing10_a04",   10},
    {4009, 1, 1, true,  "Railing10_a06",   10},
    // clang-format on
};

}  // namespace

// Reads nothing but the constant table, so it can run at any time and gives the same rows at each
// call.
std::vector<BuildingTemplate> BuildingTemplate::Rows() {
    std::vector<BuildingTemplate> rows;
    for (const Building& building : kBuildings) {
        // Integer division drops the number and leaves the tab: 1008 gives key "1008" and type 1,
        // and 4020 gives type 4. A number within a tab must therefore stay below 1000, or the
        // entry would slip into the next tab. The path starts from a std::string because two
        // character pointers cannot be joined with +; Cart02 becomes
        // "Entities/Build/NodeTemplate/Cart02". Designated initialisers must follow the order in
        // which BuildingTemplate declares its fields.
        rows.push_back({.key = std::to_string(building.Id),
                        .Type = building.Id / 1000,
                        .X = building.X,
                        .Z = building.Z,
                        .CanCopy = building.CanCopy,
                        .Icon = building.Name,
                        .NodeTemplatePathName = std::string("Entities/Build/NodeTemplate/") + building.Name,
                        .GemPrice = building.Gems});
    }
    return rows;
}

}  // namespace fw
