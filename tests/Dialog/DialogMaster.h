#pragma once
// The master tables the collection and garden dialog tests share, as one
// "masterData" object.
//
// Characters (grade, display order, score base + growth per level, maximum level):
//   1 Alpha  grade 1, order 3, 100 + 10, lv 20, tree 1 (with skills 11/101 and 12/102)
//   2 Beta   grade 1, order 1, 999 + 1,  lv 20, tree 2
//   3 Gamma  grade 2, order 2,  60 + 5,  lv 10, tree 1, texts of Alpha (not owned in most tests)
//   4 Delta  grade 1, order 4, 100 + 10, lv 20, active skill growth 103 (two levels share 4 points)
//   5 Eps    grade 1, order 5, 100 + 10, lv 3
// Skill growth (level: points needed): 101 1:1 2:3 3:6 4:10; 102 1:1 2:2 3:5 4:10; 103 1:1 2:4 3:4 4:8.
// Level-up cost of grade 1: from level 1 151, from 2 151, from 3 200.
// Garden tree 1: (1,1) score +10 of group 1 (material 11 x2, colour "a"); (1,2) limit break +5 of group 2
//   (12 and 13, colour "c"); (2,1) room of group 1; (2,2) item 301 x2 of group 3 (21, 22, 23: three slots).
// Garden tree 2: (1,1) score +20 of group 1. The tutorial sends 2 of material 11.

namespace dialogtest {

inline const char* const DIALOG_MASTER = R"({
"MastPomu":[
 {"pomuId":1,"pomuName":"Alpha","pomuGrade":1,"dispOrder":3,"baseScore":100,"growthScore":10,"maxLv":20,
  "maxSkillLv":10,"activeSkillId":11,"activeSkillGrowthId":101,"mapSkillId":12,"mapSkillGrowthId":102,
  "gardeningTreeId":1,"backgroundName":"Alpha room","productionName":"Prod A","originalProfile":"Alpha grew up"},
 {"pomuId":2,"pomuName":"Beta","pomuGrade":1,"dispOrder":1,"baseScore":999,"growthScore":1,"maxLv":20,
  "maxSkillLv":10,"activeSkillId":11,"activeSkillGrowthId":101,"mapSkillId":12,"mapSkillGrowthId":102,
  "gardeningTreeId":2,"backgroundName":"Beta room"},
 {"pomuId":3,"pomuName":"Gamma","pomuGrade":2,"dispOrder":2,"baseScore":60,"growthScore":5,"maxLv":10,
  "maxSkillLv":10,"activeSkillId":11,"activeSkillGrowthId":101,"mapSkillId":12,"mapSkillGrowthId":102,
  "gardeningTreeId":1,"originalPomuId":1},
 {"pomuId":4,"pomuName":"Delta","pomuGrade":1,"dispOrder":4,"baseScore":100,"growthScore":10,"maxLv":20,
  "maxSkillLv":10,"activeSkillId":11,"activeSkillGrowthId":103,"mapSkillId":12,"mapSkillGrowthId":102},
 {"pomuId":5,"pomuName":"Eps","pomuGrade":1,"dispOrder":5,"baseScore":100,"growthScore":10,"maxLv":3,
  "maxSkillLv":10,"activeSkillId":11,"activeSkillGrowthId":101,"mapSkillId":12,"mapSkillGrowthId":102}
],
"MastPomuSkill":[
 {"skillId":11,"name":"Big burst","note":"Clears pieces\nin a ring\nonce a stage"},
 {"skillId":12,"name":"Map luck","note":"Finds coins"}
],
"MastPomuSkillGrowth":[
 {"skillGrowthId":101,"level":1,"requiredLevel":1},{"skillGrowthId":101,"level":2,"requiredLevel":3},
 {"skillGrowthId":101,"level":3,"requiredLevel":6},{"skillGrowthId":101,"level":4,"requiredLevel":10},
 {"skillGrowthId":102,"level":1,"requiredLevel":1},{"skillGrowthId":102,"level":2,"requiredLevel":2},
 {"skillGrowthId":102,"level":3,"requiredLevel":5},{"skillGrowthId":102,"level":4,"requiredLevel":10},
 {"skillGrowthId":103,"level":1,"requiredLevel":1},{"skillGrowthId":103,"level":2,"requiredLevel":4},
 {"skillGrowthId":103,"level":3,"requiredLevel":4},{"skillGrowthId":103,"level":4,"requiredLevel":8}
],
"MastPomuLevelupCost":[
 {"pomuGrade":1,"level":1,"levelupCoin":151},{"pomuGrade":1,"level":2,"levelupCoin":151},
 {"pomuGrade":1,"level":3,"levelupCoin":200},{"pomuGrade":1,"level":4,"levelupCoin":200},
 {"pomuGrade":2,"level":1,"levelupCoin":40}
],
"MastGardeningTree":[
 {"gardeningTreeId":1,"lineNo":1,"stepNo":1,"materialGroupId":1,"commodityId":1201,"paramId":0,"amount":10},
 {"gardeningTreeId":1,"lineNo":1,"stepNo":2,"materialGroupId":2,"commodityId":1202,"paramId":0,"amount":5},
 {"gardeningTreeId":1,"lineNo":2,"stepNo":1,"materialGroupId":1,"commodityId":811,"paramId":0,"amount":1},
 {"gardeningTreeId":1,"lineNo":2,"stepNo":2,"materialGroupId":3,"commodityId":301,"paramId":0,"amount":2},
 {"gardeningTreeId":2,"lineNo":1,"stepNo":1,"materialGroupId":1,"commodityId":1201,"paramId":0,"amount":20}
],
"MastGardeningMaterialGroup":[
 {"materialGroupId":1,"useMaterialId1":11,"useAmount1":2},
 {"materialGroupId":2,"useMaterialId1":12,"useAmount1":1,"useMaterialId2":13,"useAmount2":1},
 {"materialGroupId":3,"useMaterialId1":21,"useAmount1":1,"useMaterialId2":22,"useAmount2":1,
  "useMaterialId3":23,"useAmount3":1}
],
"MastGardeningMaterial":[
 {"materialId":11,"materialType":1,"materialColor":1,"materialName":"Seed"},
 {"materialId":12,"materialType":1,"materialColor":2,"materialName":"Leaf"},
 {"materialId":13,"materialType":1,"materialColor":3,"materialName":"Bud"},
 {"materialId":21,"materialType":1,"materialColor":3,"materialName":"Stone"},
 {"materialId":22,"materialType":1,"materialColor":1,"materialName":"Sand"},
 {"materialId":23,"materialType":1,"materialColor":2,"materialName":"Clay"}
],
"MastTutorialSendGardeningMaterial":[{"materialId":11,"materialType":1,"materialColor":1,"sendCount":2}],
"MastCommodity":[
 {"commodityId":301,"type":3,"name":"Bomb"},{"commodityId":811,"type":8,"name":"Room"},
 {"commodityId":1201,"type":12,"name":"Score up"},{"commodityId":1202,"type":12,"name":"Limit break"},
 {"commodityId":1501,"type":15,"name":"Medal"},{"commodityId":1502,"type":15,"name":"Picture"}
],
"MastTitle":[{"titleId":7,"titleName":"Gardener","type":1,"target":0}]
})";

} // namespace dialogtest
