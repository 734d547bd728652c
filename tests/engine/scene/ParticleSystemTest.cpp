/*
 * Writes small particle files into the stage's asset folder, loads them and checks counts,
 * positions and pixels as time passes. The helpers build the XML from key and value pairs, so a
 * test states only the settings it cares about and leaves the rest at their defaults. The last
 * test feeds in broken entries and expects a null result.
 */
#include "engine/scene/ParticleSystem.h"

#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() { stage.writePicture("fx/dot.png", {4, 4}); }

    ParticleSystem* create(const std::string& entries) {
        // Overwrites the same file on each call. The picture is named without its folder, so it
        // has to be found beside the file.
        stage.writeFile("fx/test.plist",
                        "<plist><dict><key>pictures</key><string>dot.png</string>" + entries + "</dict></plist>");
        return ParticleSystem::create("fx/test.plist");
    }

    static std::string number(const std::string& key, double value) {
        return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    }

    Stage stage{{100, 100}};
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndGoesWithItsLastParticle) {
    // Held weakly because the system removes itself, after which a plain pointer would dangle.
    const Weak<ParticleSystem> system = stage.add(create(number("burst", 5) + number("rate", 21)));
    system->setDuration(0.5f);
    system->setRemovesWhenFinished(true);
    stage.step();
    EXPECT_EQ(system->particleCount(), 5u);
    stage.wait(0.8f);
    // Five at once, then 21 a second for half a second make 10.5, of which 10 are complete.
    EXPECT_EQ(system->particleCount(), 15u);
    stage.wait(0.5f);
    EXPECT_TRUE(system);
    stage.wait(0.3f);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, WarmsUpToItsLimit) {
    ParticleSystem* system = stage.add(create(number("rate", 100) + number("limit", 30) + number("warmUp", 0.5)));
    stage.step();
    // Half a second of warm-up would give 50 particles; the limit holds it at 30.
    EXPECT_EQ(system->particleCount(), 30u);
}

TEST_F(ParticleSystemTest, AParticleFliesOnFromWhereItWasBornAndLeavesTheGamesDiceAlone) {
    ParticleSystem* system = stage.add(create(number("burst", 1) + number("direction", 90) + number("speed", 100) +
                                              number("size", 10) + "<key>colors</key><string>#00ff00</string>"));
    srand48(7);
    const long firstThrow = lrand48();
    // Seeds again, so that the next throw equals the first unless the particles draw from the same
    // generator.
    srand48(7);
    system->setPosition({20, 20});
    stage.step();
    system->setPosition({80, 20});
    stage.wait(0.5f);
    // Born at height 20 and rising 100 a second, it is at 70 after half a second, and its size of
    // 10 reaches up to 75. Moving the system must not carry it along.
    EXPECT_EQ(stage.pixel({20, 70}), kGreen);
    EXPECT_EQ(stage.pixel({20, 77}), kBlack);
    ASSERT_EQ(system->particlesInWorld().size(), 1u);
    EXPECT_NEAR(system->particlesInWorld()[0].x, 20, 0.01);
    // One frame of flight is 100 / 60, about 1.67, so the tolerance allows for a single frame more
    // or less.
    EXPECT_NEAR(system->particlesInWorld()[0].y, 70, 1.7);
    EXPECT_EQ(lrand48(), firstThrow);
}

TEST_F(ParticleSystemTest, AMalformedFileGivesNullAndOneLine) {
    // An unknown key, text in place of a number, an empty list of colours, and XML that is cut off
    // inside an element.
    for (const char* entries : {"<key>sped</key><real>1</real>", "<key>life</key><string>long</string>",
                                "<key>colors</key><array/>", "<key>rate</key><real>"}) {
        stage.clearRecord();
        EXPECT_FALSE(create(entries)) << entries;
        EXPECT_THAT(stage.errors(), testing::ElementsAre(testing::HasSubstr("test.plist"))) << entries;
    }
}

}  // namespace
