#pragma once

#include <map>

// The selection dialog of unit model 8 variant 1 holds the boxes of unit
// model 2's other variants under numbers of its own, from 1201.
namespace printsel {

inline int Model8AltBoxId(int box) {
    static const std::map<int, int> kIds = {
        {1013, 1201}, {1014, 1202}, {1021, 1231}, {1038, 1232}, {1015, 1203}, {1018, 1204},
        {1022, 1205}, {1023, 1206}, {1024, 1207}, {1025, 1208}, {1016, 1209}, {1017, 1233},
        {1019, 1234}, {1026, 1212}, {1028, 1214}, {1029, 1215}, {1030, 1216}, {1031, 1217},
        {1032, 1218}, {1033, 1219}, {1034, 1220}, {1035, 1221}, {1036, 1222}, {1037, 1223},
    };
    const auto found = kIds.find(box);
    return found == kIds.end() ? box : found->second;
}

}  // namespace printsel
