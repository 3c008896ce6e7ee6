// Components from network names.
#include "wgstool/measure/measurenames.h"

#include <gtest/gtest.h>

namespace {

using wgstool::part;

TEST(measurenames, GridloftsSuffixesNameTheComponentAndThePart) {
  struct row {
    const char* name;
    bool gridloft;
    const char* component;
    part role;
  };
  const row rows[] = {
      {"WING-INBOARD-UPPER", true, "WING-INBOARD", part::surface},
      {"FIN-LOWER ", true, "FIN", part::surface},
      {"FIN-TIP(L)", true, "FIN", part::closing},
      {"TAIL-TIP(R)", true, "TAIL", part::closing},
      {"FUSELAGE-BASE", true, "FUSELAGE", part::closing},
      {"FUSELAGE", true, "FUSELAGE", part::whole},
      {"-LOWER", true, "-LOWER", part::surface},  // a suffix alone names no component
      {"POD-BASE", false, "POD-BASE", part::whole},
      {"WING-UPPER", false, "WING-UPPER", part::surface},
  };
  for (const row& r : rows) {
    const wgstool::partname p = wgstool::componentof(r.name, r.gridloft);
    EXPECT_EQ(p.component, r.component) << r.name;
    EXPECT_EQ(p.role, r.role) << r.name;
  }
  EXPECT_TRUE(wgstool::madebygridloft(" Created by gridloft from wing.dat on 14:05 21Nov2020"));
  EXPECT_FALSE(wgstool::madebygridloft("Created by hand"));
}

TEST(measurenames, AWingIsAStemOrAListOfNames) {
  EXPECT_TRUE(wgstool::inwing("WING-INBOARD", "WING"));
  EXPECT_FALSE(wgstool::inwing("TAILPLANE", "WING"));
  EXPECT_TRUE(wgstool::inwing("B", "A, B"));
  EXPECT_FALSE(wgstool::inwing("AB", "A,B"));
  EXPECT_FALSE(wgstool::inwing("A-1", "A,B"));
}

}  // namespace
