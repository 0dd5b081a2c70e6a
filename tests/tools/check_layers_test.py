#!/usr/bin/env python3
"""tools/check-layers on small trees built in a temporary folder: it passes a tree that keeps the
layers and fails, naming the include, on one planted upward include or folder cycle."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check-layers")

# A tree that keeps every rule: each layer includes those below it, core and platform one way,
# the backend everything in the engine, folders of one layer each other without a cycle.
SOUND_TREE = {
    "engine/platform/Log.h": [],
    "engine/core/Engine.h": ["engine/platform/Log.h"],
    "engine/render/Sprite.h": ["engine/core/Engine.h", "engine/platform/Log.h"],
    "engine/ui/Image.h": ["engine/render/Sprite.h"],
    "engine/physics/Body.cpp": ["engine/core/Engine.h", "nlohmann/json.hpp"],
    "engine/sdl/Window.cpp": ["engine/ui/Image.h", "engine/physics/Body.cpp", "engine/core/Engine.h"],
    "shell/ui/UiKit.h": ["engine/ui/Image.h"],
    "shell/menu/Menu.cpp": ["shell/ui/UiKit.h", "Menu.h", "../ui/UiKit.h"],
    "shell/menu/Menu.h": [],
    "progression/ads/Ads.h": ["shell/ui/UiKit.h"],
    "modes/board/Pawn.h": ["progression/ads/Ads.h", "shell/menu/Menu.h"],
    "minigames/arena/knights/Knight.cpp": ["minigames/common/Kit.h", "modes/board/Pawn.h"],
    "minigames/common/Kit.h": ["shell/ui/UiKit.h"],
    "app/SceneList.cpp": ["minigames/arena/knights/Knight.cpp", "app/SceneList.h", "engine/sdl/Window.cpp"],
    "app/SceneList.h": [],
}


def run_check(tree):
    """Writes the tree (file -> the paths it includes) under a fresh src/ and runs the check."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in tree.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write("#pragma once\n")
                out.writelines(f'#include "{written}"\n' for written in includes)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, check=False)
        return done.returncode, done.stdout + done.stderr


def planted(path, written):
    """The sound tree with one more include in one file."""
    tree = {name: list(includes) for name, includes in SOUND_TREE.items()}
    tree.setdefault(path, []).append(written)
    return tree


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        status, output = run_check(SOUND_TREE)
        self.assertEqual(status, 0, output)
        self.assertEqual(output, "")

    def test_an_include_that_points_up_a_layer_fails_and_names_it(self):
        cases = [
            ("the engine includes the game", "engine/core/Engine.h", "shell/ui/UiKit.h", "engine/core", "shell/ui"),
            ("the shell includes progression", "shell/menu/Menu.cpp", "progression/ads/Ads.h", "shell/menu",
             "progression/ads"),
            ("progression includes a mode", "progression/ads/Ads.h", "modes/board/Pawn.h", "progression/ads",
             "modes/board"),
            ("a mini-game includes the app", "minigames/common/Kit.h", "app/SceneList.h", "minigames/common",
             "app"),
            ("core includes render", "engine/core/Engine.h", "engine/render/Sprite.h", "engine/core",
             "engine/render"),
            ("platform includes physics", "engine/platform/Log.h", "engine/physics/Body.cpp", "engine/platform",
             "engine/physics"),
            ("render includes the backend", "engine/render/Sprite.h", "engine/sdl/Window.cpp", "engine/render",
             "engine/sdl"),
            ("written relative to the file", "shell/menu/Menu.cpp", "../../progression/ads/Ads.h", "shell/menu",
             "progression/ads"),
        ]
        for what, path, written, source, target in cases:
            with self.subTest(what):
                status, output = run_check(planted(path, written))
                self.assertEqual(status, 1, output)
                self.assertIn(f"{source} may not include {target}", output)
                self.assertIn(f'src/{path}:{len(SOUND_TREE[path]) + 2}: #include "{written}"', output)

    def test_an_include_that_closes_a_folder_cycle_fails_and_shows_the_cycle(self):
        cases = [
            ("platform back into core", "engine/platform/Log.h", "engine/core/Engine.h",
             "engine/core -> engine/platform -> engine/core"),
            ("two engine folders", "engine/render/Sprite.h", "engine/ui/Image.h",
             "engine/render -> engine/ui -> engine/render"),
            ("two shell folders", "shell/ui/UiKit.h", "shell/menu/Menu.h", "shell/menu -> shell/ui -> shell/menu"),
            ("a mode and a mini-game", "modes/board/Pawn.h", "minigames/arena/knights/Knight.cpp",
             "minigames/arena -> modes/board -> minigames/arena"),
        ]
        for what, path, written, cycle in cases:
            with self.subTest(what):
                status, output = run_check(planted(path, written))
                self.assertEqual(status, 1, output)
                self.assertIn("folder cycle: " + cycle, output)
                self.assertIn(f'src/{path}:{len(SOUND_TREE[path]) + 2}: #include "{written}"', output)
                self.assertNotIn("may not include", output, "a cycle inside one level is no upward include")

    def test_a_longer_cycle_is_shown_whole(self):
        tree = planted("shell/ui/UiKit.h", "shell/knockdown/Hit.h")
        tree["shell/knockdown/Hit.h"] = ["shell/menu/Menu.h"]
        status, output = run_check(tree)
        self.assertEqual(status, 1, output)
        self.assertIn("folder cycle: shell/knockdown -> shell/menu -> shell/ui -> shell/knockdown", output)

    def test_includes_inside_one_folder_and_from_outside_src_are_not_counted(self):
        tree = planted("engine/core/Engine.h", "Engine.h")
        tree["engine/core/detail/Slots.h"] = ["engine/core/Engine.h", "SDL.h", "box2d/box2d.h"]
        tree["engine/core/Engine.h"].append("engine/core/detail/Slots.h")
        status, output = run_check(tree)
        self.assertEqual(status, 0, output)

    def test_a_root_without_src_is_a_usage_error(self):
        with tempfile.TemporaryDirectory() as root:
            done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, check=False)
        self.assertEqual(done.returncode, 2)
        self.assertIn("usage", done.stderr)


if __name__ == "__main__":
    unittest.main()
