/*
 * Runs scripts line by line against fresh game state and checks what they set off. play puts lines
 * in directly, while Script::load takes them from a level folder or the built-in set; runscript
 * then splits each line into shared word slots and carries it out until a delay, a speech box or
 * the end stops it. The slots outlive a line, and some commands pick up what an earlier one left
 * there. Speech box tests also need update, which moves the boxes and timers after the script.
 */
#include "gamecontrol/Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/Flag.h"
#include "corvane/Lerp.h"
#include "corvane/Obj.h"
#include "corvane/Textbox.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawfixture.h"
#include "gamecontrol/Game.h"
#include "support/Gamefont.h"
#include "support/Ink.h"
#include "support/Logcapture.h"
#include "vantor/Music.h"

using corvane::Flag;
using corvane::Obj;
using corvane::Textbox;
using corvane::util::Textboxclass;
using gamecontrol::Draw;
using gamecontrol::Script;
using testsupport::traceof;

namespace {

// A fresh interpreter, flags, text boxes and timers over a fresh floor, with the
// game's font to wrap speech in.
struct Freshscript : worldfixture::Freshworld, testsupport::Gamefont {
  // C++ builds the bases before this body runs, so the modules are reset over a ready floor and
  // font. Textbox::m is cleared because built uses it as an index.
  Freshscript() {
    Flag::init();
    Script::init();
    corvane::Lerp::init();
    Textbox::init();
    Textbox::m = 0;
  }
};

// Starts the lines as a loaded script.
void play(const std::vector<std::string>& lines) {
  // Lines are added from length 0, so they replace the last script. The word slots, flags and a
  // pending delay are not reset here, so a second play in one test starts with them.
  Script::scriptlength = 0;
  for (const std::string& line : lines) Script::add(line);
  Script::position = 0;
  Script::running = true;
}

// One update as the game scene runs it: the script, then the boxes and timers.
void update() {
  Script::runscript();
  Textbox::updatetextboxes();
  corvane::Lerp::update();
}

const Textboxclass& built() { return Textbox::tb[static_cast<std::size_t>(Textbox::m)]; }

std::vector<std::string> lines(const Textboxclass& b) {
  std::vector<std::string> all;
  for (std::int32_t i = 0; i < b.numlines; ++i) all.push_back(b.line[i]);
  return all;
}

std::vector<std::string> words(std::int32_t n) {
  std::vector<std::string> w;
  for (std::int32_t k = 0; k < n; ++k) w.push_back(Script::words[k]);
  return w;
}

}  // namespace

// The slots are filled with w0 to w3 before each line, so one the tokenizer does not write still
// shows its filler. A word is lower-cased when a bracket or comma ends it, which is why FADEIN
// alone and the last word of settrue,Door1 keep their capitals.
TEST(Script, TokenizerSplitsAtBracketsAndCommasDropsBlanksAndLowerCasesEndedWords) {
  struct Case {
    std::string line;
    bool text;                       // a line of a speech box
    std::vector<std::string> words;  // slots 0 to 3 afterwards; earlier slots start "w0" to "w3"
    std::int32_t numwords;
    bool textafter;
  };
  // A speaker before { and the text of talk are kept whole: talk(a, (b) c) d takes what lies
  // between the first opening and the last closing bracket. Blanks are dropped but tabs are not,
  // so a tab before } in a speech box leaves it a text line. There a line starting with } ends the
  // text, whereas the word endsay is text like the rest.
  const std::vector<Case> cases = {
      {"FadeIn()", false, {"fadein", "", "w2", "w3"}, 2, false},
      {"FADEIN", false, {"FADEIN", "w1", "w2", "w3"}, 1, false},
      {"music(my song)", false, {"music", "mysong", "w2", "w3"}, 2, false},
      {"settrue(Door1)", false, {"settrue", "door1", "w2", "w3"}, 2, false},
      {"settrue,Door1", false, {"settrue", "Door1", "w2", "w3"}, 2, false},
      {"changemap(Hall, 3,4)", false, {"changemap", "hall", "3", "4"}, 4, false},
      {"a,,b", false, {"a", "", "b", "w3"}, 3, false},
      {"\tsound(x)", false, {"\tsound", "x", "w2", "w3"}, 2, false},
      {"say(Guard 1){", false, {"say", "Guard 1", "w2", "w3"}, 1, false},
      {"talk(a, (b) c) d", false, {"talk", "a, (b) c", "w2", "w3"}, 1, false},
      {"Say(Guard 1)", false, {"say", "guard1", "w2", "w3"}, 2, false},
      {"  }", false, {"endsay", "w1", "w2", "w3"}, 1, false},
      {"", false, {"w0", "w1", "w2", "w3"}, 0, false},
      {"   ", false, {"w0", "w1", "w2", "w3"}, 0, false},
      {"fadeout", false, {"fadeout", "w1", "w2", "w3"}, 1, false},
      {"  Hello, (you)  ", true, {"  Hello, (you)  ", "w1", "w2", "w3"}, 0, true},
      {"\t}", true, {"\t}", "w1", "w2", "w3"}, 0, true},
      {"endsay", true, {"endsay", "w1", "w2", "w3"}, 0, true},
      {"} and more", true, {"endsay", "w1", "w2", "w3"}, 0, false},
  };
  Freshscript fresh;
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.line + "\"");
    for (std::int32_t k = 0; k < 4; ++k) Script::words.set(k, "w" + std::to_string(k));
    Script::parsetext = c.text;
    Script::tokenize(c.line);
    EXPECT_EQ(words(4), c.words);
    EXPECT_EQ(Script::numwords, c.numwords);
    EXPECT_EQ(Script::parsetext, c.textafter);
  }
}

// A delay ends the call, and runscript counts it down once before returning. So delay(1) is back
// at 0 after the first call and the second goes straight on, while delay(3) leaves 2, the two
// calls in the loop bring it to 0 and the next one sets d.
TEST(Script, LinesRunInOneUpdateUntilADelay) {
  Freshscript fresh;
  play({"settrue(a)", "delay(0)", "settrue(b)", "delay(1)", "settrue(c)", "delay(3)", "settrue(d)"});
  Script::runscript();
  EXPECT_TRUE(Flag::istrue("b")) << "delay(0) does not pause";
  EXPECT_FALSE(Flag::istrue("c"));
  EXPECT_EQ(Script::scriptdelay, 0);
  Script::runscript();
  EXPECT_TRUE(Flag::istrue("c")) << "delay(1): the next update";
  for (int u = 0; u < 2; ++u) {
    Script::runscript();
    EXPECT_FALSE(Flag::istrue("d"));
  }
  Script::runscript();
  EXPECT_TRUE(Flag::istrue("d")) << "delay(3): three updates later";
  EXPECT_FALSE(Script::running) << "past its last line in the same update";
}

// During a fade the command is tried again later instead of passing. The fade is over before the
// second call, but that call only uses up the pause; the third tests the mode and goes on.
TEST(Script, WaitForAFadeTestsItAgainEverySecondUpdate) {
  struct Case {
    std::int32_t fademode;
    bool waits;
  };
  const Case cases[] = {
      {Draw::FADED_IN, false},  {Draw::FADED_OUT, false}, {Draw::FADE_OUT, true},
      {Draw::FADING_OUT, true}, {Draw::FADE_IN, true},    {Draw::FADING_IN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fade mode " + std::to_string(c.fademode));
    Freshscript fresh;
    const std::string on = "on" + std::to_string(c.fademode);
    Draw::fademode = c.fademode;
    play({"wait(fade)", "settrue(" + on + ")"});
    Script::runscript();
    EXPECT_EQ(Flag::istrue(on), !c.waits);
    if (!c.waits) continue;
    Draw::fademode = Draw::FADED_IN;
    Script::runscript();
    EXPECT_FALSE(Flag::istrue(on));
    Script::runscript();
    EXPECT_TRUE(Flag::istrue(on));
  }
  Freshscript fresh;
  // A fade is under way here too, so it is the unknown word that lets the script pass, not the
  // mode.
  Draw::fademode = Draw::FADE_OUT;
  play({"wait(fades)", "settrue(other)"});
  Script::runscript();
  EXPECT_TRUE(Flag::istrue("other")) << "only fade is waited for";
}

// An if with a true flag replaces the running lines with those of next.txt, so the rest of the old
// script is gone. The flag stop is set, so endif ends the new script before its last line. Both
// scripts end in settrue(notreached), which would betray either command running on.
TEST(Script, IfGoesOnAtTheFirstLineOfTheLoadedScriptAndEndifEndsTheScript) {
  Freshscript fresh;
  worldfixture::Levelfolder folder;
  folder.write("scripts/next.txt", "settrue(innext)\nendif(stop)\nsettrue(notreached)\n");
  Flag::settrue("go");
  Flag::settrue("stop");
  play({"if(nope,next)", "settrue(first)", "if(go,next)", "settrue(notreached)"});
  Script::runscript();
  EXPECT_TRUE(Flag::istrue("first")) << "an if whose flag is false goes on";
  EXPECT_TRUE(Flag::istrue("innext")) << "the same update";
  EXPECT_FALSE(Flag::istrue("notreached"));
  EXPECT_FALSE(Script::running);

  play({"endif(nope)", "settrue(after)"});
  Script::runscript();
  EXPECT_TRUE(Flag::istrue("after"));
}

TEST(Script, LoadTakesAFileBeforeTheBuiltInScriptAndReportsAScriptFoundNowhere) {
  Freshscript fresh;
  worldfixture::Levelfolder folder;
  folder.write("scripts/test.txt", "settrue(fromfile)\n");
  Script::load("test");
  // The built-in script of this name has nine lines, so a length of 1 shows that the file was
  // taken.
  EXPECT_EQ(Script::scriptlength, 1);
  EXPECT_EQ(Script::commands[0], "settrue(fromfile)");

  Script::running = false;
  // A script found nowhere leaves no lines but is still set running, and the next runscript ends
  // it. The delay set here would hold that off, so it is cleared by hand before that call.
  Script::scriptdelay = 4;
  std::string trace = traceof([] { Script::load("nosuch"); });
  EXPECT_NE(trace.find("Error: Can't find script nosuch"), std::string::npos) << trace;
  EXPECT_LT(trace.find("nosuch.txt"), trace.find("Error:")) << "after the file reader's own line";
  EXPECT_EQ(Script::scriptlength, 0);
  EXPECT_TRUE(Script::running);
  EXPECT_EQ(Script::scriptdelay, 4) << "load leaves the delay alone";
  Script::scriptdelay = 0;
  Script::runscript();
  EXPECT_FALSE(Script::running);

  // A name with a path in it is turned down and then reported like a missing script, so both
  // messages appear.
  trace = traceof([] { Script::load("../test"); });
  EXPECT_NE(trace.find("not a plain name"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Error: Can't find script ../test"), std::string::npos) << trace;

  Script::load("hardcoded");
  ASSERT_EQ(Script::scriptlength, 1);
  EXPECT_EQ(Script::commands[0], "talk(enter hardcoded scripts here, not in the generated script file!)");
  Script::runscript();
  EXPECT_FALSE(Script::running);

  Flag::settrue("go");
  // The failed load has already emptied the lines, so settrue(after) is gone by the time the
  // script goes on.
  play({"if(go,missing)", "settrue(after)"});
  traceof(Script::runscript);
  EXPECT_FALSE(Script::running) << "an if into a script found nowhere ends at once";
  EXPECT_FALSE(Flag::istrue("after"));
}

TEST(Script, CommandsReachTheScreenTheRoomChangeAndTheBoxStyle) {
  Freshscript fresh;
  std::vector<std::string> sounds;
  vantor::Music::onplaysound = [&](const std::string& name) { sounds.push_back(name); };
  Draw::fadeaction = "nothing";
  // 0x10 is read as hexadecimal and none as 0, so that delay does not pause. The blank line yields
  // no words, so the slots still hold sound and opendoor. fadeout without brackets writes slot 0
  // alone and takes the opendoor in slot 1 for its action.
  play({"shake(0x10)", "flash(5)", "delay(none)", "textboxstyle(2)", "sound(opendoor)", "", "fadeout", "settrue(x)"});
  Script::runscript();
  EXPECT_EQ(Draw::screenshake, 16);
  EXPECT_EQ(Draw::flashlight, 5);
  EXPECT_EQ(Textbox::col, 2);
  EXPECT_EQ(sounds, (std::vector<std::string>{"opendoor", "opendoor"})) << "a blank line runs the last command again";
  EXPECT_EQ(Draw::fademode, Draw::FADE_OUT);
  EXPECT_EQ(Draw::fadeaction, "opendoor") << "a lone fadeout takes the word an earlier line left";

  // changemap sets the action and starts the fade-out itself. Its map name arrives in lower case,
  // and four, being no number, becomes 0.
  play({"fadein", "fadeout()", "changemap(Hall,3,four)"});
  Script::runscript();
  EXPECT_EQ(Draw::fadeaction, "changeroom");
  EXPECT_EQ(Obj::activedoordest, "hall");
  EXPECT_EQ(Obj::doortox, 3);
  EXPECT_EQ(Obj::doortoy, 0);
  EXPECT_EQ(Draw::fademode, Draw::FADE_OUT);
  Draw::fademode = Draw::FADED_IN;
  Draw::fadeaction = "kept";
  play({"fadein", "fadeout()"});
  Script::runscript();
  EXPECT_EQ(Draw::fadeaction, "kept") << "an empty action keeps the current one";
}

// The word nothing does not mean no action: it is used as a script name and reported as missing.
// The screen still fades in, and the empty script stays running until runscript next ends it.
TEST(Script, AFadeOutWithTheActionNothingLoadsTheScriptNothing) {
  Freshscript fresh;
  Draw::fademode = Draw::FADED_OUT;
  Draw::fadeaction = "nothing";
  const std::string trace = traceof(gamecontrol::Game::fadelogic);
  EXPECT_NE(trace.find("Error: Can't find script nothing"), std::string::npos) << trace;
  EXPECT_TRUE(Script::running);
  EXPECT_EQ(Draw::fademode, Draw::FADE_IN);
}

// The built-in script on a floor where its three speakers stand: each box opens
// over its speaker with the speaker's name and line, types itself and waits; the
// player's dismissal, as the per-state input gives it, lets the next one come.
TEST(Script, TheBuiltInTestScriptShowsItsThreeSpeakersInTurn) {
  drawfixture::Drawnfloor floor(floorfixture::open(20, 12));
  ASSERT_TRUE(floor.booted);
  // An empty level folder makes load fall back to the built-in lines.
  worldfixture::Levelfolder nofiles;
  Flag::init();
  Script::init();
  corvane::Lerp::init();
  Textbox::init();
  Textbox::m = 0;
  struct Speaker {
    std::string id, name, line;
    std::int32_t x, y;
  };
  const Speaker speakers[] = {
      {"msa", "Ms A", "Hey, I'm Ms A!", 4, 6},
      {"mr1", "Mr 1", "I'm Mr 1!", 10, 8},
      {"doctoralpha", "Doctor Alpha", "AND I'M DOCTOR ALPHA!!!", 15, 10},
  };
  for (const Speaker& s : speakers) {
    const std::int32_t i = floor.place("npc", s.x, s.y, "none");
    // The script finds a speaker by the entity's name, while the box shows its stringpara.
    kindfixture::ent(i).name = s.id;
    kindfixture::ent(i).stringpara = s.name;
  }
  testsupport::traceof([] { Script::load("test"); });
  ASSERT_EQ(Script::scriptlength, 9);
  // Each speaker takes three of the nine lines, the opening, the speech and the closing brace, so
  // the position reads 3, 6 and 9.
  for (std::size_t k = 0; k < 3; ++k) {
    const Speaker& s = speakers[k];
    SCOPED_TRACE(s.id);
    Script::runscript();
    EXPECT_TRUE(Script::pausescript);
    EXPECT_EQ(Script::position, static_cast<std::int32_t>(3 * (k + 1)));
    EXPECT_EQ(Script::speaker, s.id);
    const Textboxclass& box = built();
    EXPECT_EQ(lines(box), (std::vector<std::string>{s.name, s.line}));
    EXPECT_TRUE(box.showname);
    EXPECT_EQ(box.textboxstate, Textbox::STATE_BOXAPPEARING);
    // Sixty updates are enough for the box to open and type its line. pausescript stays set, so
    // the script cannot move on meanwhile.
    for (int u = 0; u < 60; ++u) update();
    EXPECT_EQ(box.textboxstate, Textbox::STATE_VISABLE);
    EXPECT_EQ(Script::position, static_cast<std::int32_t>(3 * (k + 1))) << "waits for the player";

    const testsupport::Ink ink = testsupport::inkin(drawfixture::drawn(Draw::drawgui));
    EXPECT_TRUE(ink.colours.contains(0xFFFF00)) << "the name";
    EXPECT_TRUE(ink.colours.contains(0xFFFFFF)) << "the line";
    EXPECT_GE(ink.left, box.xp);
    EXPECT_LT(ink.right, box.xp + box.width);
    EXPECT_GE(ink.top, box.yp);
    EXPECT_LT(ink.bottom, box.yp + box.height);

    // Clearing the pause lets the next runscript read on, and textboxremove sends this box away.
    Script::pausescript = false;
    Textbox::textboxremove();
  }
  // At position 9 of 9 no line is left, so this update ends the script. The 30 after it let the
  // boxes finish closing before the cleanup takes them off the list.
  update();
  EXPECT_FALSE(Script::running);
  for (int u = 0; u < 30; ++u) update();
  Textbox::textboxcleanup();
  EXPECT_EQ(Textbox::ntextbox, 0) << "every box closed";
}

// The tab makes the third line text, so the box gets two lines and the fourth closes it. Both are
// shown without the white space around them.
TEST(Script, ASpeakerNoEntityBearsGetsABoxWithoutANameWhereItWasMade) {
  Freshscript fresh;
  play({"say(nobody){", "  Hi there  ", "\t}", "}"});
  Script::runscript();
  EXPECT_TRUE(Script::pausescript);
  const Textboxclass& box = built();
  EXPECT_FALSE(box.showname);
  EXPECT_EQ(lines(box), (std::vector<std::string>{"Hi there", "}"}));
  EXPECT_EQ(box.xp, 0);
  EXPECT_EQ(box.yp, 0);
}
