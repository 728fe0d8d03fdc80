#!/usr/bin/env python3
"""Generates the sample game data: assets/GameTable/<CODE>.txt and ErrorList.txt.

Run from anywhere:  python3 tools/make_sample_data.py
The generated files are committed; this script is only needed to regenerate them.
Python 3 standard library only.

File format written here (the one the table loader reads):
  * lines end with CR LF, the file ends with CR LF;
  * '|' between cells, line 0 is a header naming the columns;
  * no empty slots: cells 0 and 1 of every line are filled;
  * no cell holds '|', ';' or a CR, and the stage table SST holds no '@';
  * a line feed alone appears only inside the talk cells (SST talk columns,
    CHT lobby talk, CTT talk), where it separates the lines of one cell;
  * a text group is four columns: Korean, English, Japanese and a fourth column
    that no language choice selects; it repeats the English text so that any
    fallback to it still shows a real text.

Choices made where the column meaning leaves room (see also the notes beside
each table below):
  * single-text columns that players see (BUF m_MiniShow and m_OptionDisplayText)
    are Korean, like the client's own fixed texts; single-text columns no
    feature shows (MGT m_Name, MIE m_MineName, BUF m_ExplainForDev) are English;
  * option rows that belong to no hero class (BUF 0, 1, 14-17) carry class -1;
  * crafting rows of result type 1 (medals) and 3 (MP potions) name result
    index 0; the one row of another type (6) names the material it makes (MIT);
  * a shop row's getvalue is the amount of goods it gives; potion goods use
    get type 20 + k for the k-th timed buff material (105, 106, 107, 119..125);
    a material box of get type g gives box kind g - 9, i.e. material 88 + g - 9;
  * the world-map table has exactly the 70 areas 0..69 (five difficulties of 14
    areas, one map icon each); the special stage rows (8000+, 9999, 10000+) have
    no area row, so they name their map, monster group and monster level
    themselves, and their talk cells are read like every other row's;
  * the equipment rebirth row of a position is its step-9 row (offset 2),
    step 0 is its base row (offset 1) and comes first in table order;
  * no deliberate empty slot and no row whose data would make a feature do
    nothing (a shop row no purchase task serves, a group without end line).
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "GameTable")

# Columns where a line feed separates the lines of one cell.
TALK_COLUMNS = {
    "SST": set(range(10, 18)),
    "CHT": set(range(36, 40)),
    "CTT": set(range(1, 5)),
}


def L(ko, en, ja):
    """One text in the four language columns (the fourth repeats English)."""
    return [ko, en, ja, en]


def lang_cols(prefix):
    return [prefix + "_KR", prefix + "_EN", prefix + "_JP", prefix + "_4"]


def write_table(code, header, rows):
    seen = set()
    lines = ["|".join(header)]
    for row in rows:
        cells = [str(c) for c in row]
        if len(cells) != len(header):
            sys.exit("%s: row %s has %d cells, header %d" % (code, cells[:2], len(cells), len(header)))
        if cells[0] == "" or cells[1] == "":
            sys.exit("%s: row %s has an empty key cell" % (code, cells[:2]))
        if cells[0] in seen:
            sys.exit("%s: duplicate key %s" % (code, cells[0]))
        seen.add(cells[0])
        for i, c in enumerate(cells):
            bad = "|;\r" + ("@" if code == "SST" else "")
            if any(ch in c for ch in bad):
                sys.exit("%s: forbidden separator in row %s column %d: %r" % (code, cells[0], i, c))
            if "\n" in c and i not in TALK_COLUMNS.get(code, set()):
                sys.exit("%s: line feed outside a talk cell in row %s column %d" % (code, cells[0], i))
        lines.append("|".join(cells))
    data = ("\r\n".join(lines) + "\r\n").encode("utf-8")
    with open(os.path.join(OUT, code + ".txt"), "wb") as f:
        f.write(data)
    print("%-9s %4d rows" % (code, len(rows)))


def ilist(values):
    return ",".join(str(v) for v in values)


# ---------------------------------------------------------------------------
# Sounds (SDT): music rows are the lobby and battle tracks; the rest effects.
# ---------------------------------------------------------------------------
SOUNDS = [
    ("Lobby01", 1, 0.6), ("Lobby02", 1, 0.6),
    ("Battle01", 1, 0.5), ("Battle02", 1, 0.5), ("Battle03", 1, 0.5),
    ("Battle04", 1, 0.5), ("Battle05", 1, 0.5),
    ("menu_open", 0, 1.0), ("victory_2", 0, 1.0), ("stagefail_2", 0, 1.0),
    ("GetCoin2", 0, 1.0), ("money_out", 0, 1.0), ("cardopen", 0, 1.0),
    ("Sword4", 0, 1.0), ("talknext_touch", 0, 1.0), ("levelup", 0, 1.0),
    ("summon", 0, 1.0), ("button_click", 0, 1.0),
]


def make_sdt():
    rows = [[i, name, bgm, vol] for i, (name, bgm, vol) in enumerate(SOUNDS)]
    write_table("SDT", ["m_iIndex", "m_SoundFileName", "m_isBGM", "m_fDefaultVolume"], rows)


# ---------------------------------------------------------------------------
# Skills (SKT).  Fixed roles: 0 the attack of a lone ally healer, 4 the shot a
# chain skill launches, 9 the skill tester's row, 11 the chain skill, 54 the
# self-heal of life steal.  Search: -1 none, 0 near, 1 weakest enemy,
# 2 strongest enemy, 3 weakest ally.  Arrive: 0 fixed, 1 target, 2 ally centre,
# 3 enemy centre, 4 enemy end (pierces).
# ---------------------------------------------------------------------------
NO_BANNER = ("", "")
HERO_BANNER = ("255,255,255", "255,200,60")
HEAL_BANNER = ("255,255,255", "120,255,140")
BOSS_BANNER = ("255,80,80", "120,0,0")

# idx: (ko, en, ja, desc ko, desc en, desc ja, banner, search, arrive, speed, curved,
#       interval, follow, multi, multi type, range, fire fx, arrow fx, hit fx)
SKILLS = {
    0: ("신성한 일격", "Holy Strike", "ホーリーストライク", "홀로 남은 치유사의 공격", "The strike of a healer left alone", "一人残った癒し手の攻撃",
        NO_BANNER, 0, 1, 100, 0, 0.2, 1, 0, 1, 0, "fx_holy_fire", "arrow_holy", "hit_holy"),
    1: ("베기", "Slash", "スラッシュ", "검으로 벤다", "A quick sword cut", "剣で斬る",
        NO_BANNER, 0, 0, 0, 0, 0.2, 0, 0, 1, 0, "fx_slash", "", "hit_slash"),
    2: ("강베기", "Heavy Slash", "ヘビースラッシュ", "힘을 실어 벤다", "A strong sword cut", "力を込めて斬る",
        NO_BANNER, 0, 0, 0, 0, 0.2, 0, 0, 1, 0, "fx_slash", "", "hit_slash"),
    3: ("방패 치기", "Shield Bash", "シールドバッシュ", "방패로 밀친다", "A blow with the shield", "盾で打つ",
        NO_BANNER, 0, 0, 0, 0, 0.2, 0, 0, 1, 0, "fx_bash", "", "hit_blunt"),
    4: ("연쇄 번개", "Chain Bolt", "チェインボルト", "번개가 다음 적에게 튄다", "A bolt that jumps on", "次の敵へ跳ぶ雷",
        NO_BANNER, 0, 1, 150, 0, 0.1, 1, 0, 1, 0, "", "arrow_bolt", "hit_thunder"),
    5: ("화살 쏘기", "Arrow Shot", "アローショット", "화살을 쏜다", "Shoots an arrow", "矢を放つ",
        NO_BANNER, 0, 1, 120, 1, 0.2, 0, 0, 1, 0, "", "arrow_normal", "hit_arrow"),
    6: ("연속 사격", "Double Shot", "ダブルショット", "약한 적을 노린다", "Aims at the weakest foe", "弱い敵を狙う",
        NO_BANNER, 1, 1, 120, 1, 0.2, 0, 0, 1, 0, "", "arrow_normal", "hit_arrow"),
    7: ("조준 사격", "Aimed Shot", "エイムショット", "강한 적을 노린다", "Aims at the strongest foe", "強い敵を狙う",
        NO_BANNER, 2, 1, 150, 0, 0.2, 1, 0, 1, 0, "", "arrow_normal", "hit_arrow"),
    8: ("화염탄", "Fire Bolt", "ファイアボルト", "불꽃을 날린다", "Hurls a flame", "炎を放つ",
        NO_BANNER, 0, 1, 80, 0, 0.2, 1, 0, 1, 0, "fx_cast_fire", "arrow_fire", "hit_fire"),
    9: ("시험 폭발", "Test Blast", "テストブラスト", "시험용 폭발", "A blast for testing", "試験用の爆発",
        HERO_BANNER, -1, 3, 0, 0, 0.2, 0, 5, 1, 3, "fx_cast_fire", "arrow_fire", "hit_fire"),
    10: ("얼음탄", "Ice Bolt", "アイスボルト", "얼음을 날린다", "Hurls ice", "氷を放つ",
         NO_BANNER, 1, 1, 80, 0, 0.2, 1, 0, 1, 0, "fx_cast_ice", "arrow_ice", "hit_ice"),
    11: ("체인 라이트닝", "Chain Lightning", "チェインライトニング", "맞은 적마다 번개가 튄다", "Each foe hit sends out a new bolt", "当たった敵から雷が跳ぶ",
         HERO_BANNER, 0, 1, 0, 0, 0.2, 0, 3, 1, 4, "fx_cast_thunder", "arrow_bolt", "hit_thunder"),
    12: ("스파크", "Spark", "スパーク", "작은 번개", "A small bolt", "小さな雷",
         NO_BANNER, 0, 1, 100, 0, 0.2, 1, 0, 1, 0, "fx_cast_thunder", "arrow_bolt", "hit_thunder"),
    13: ("치유", "Heal", "ヒール", "아군 하나를 치유", "Heals one ally", "味方一人を癒す",
         NO_BANNER, 3, 1, 0, 0, 0.2, 1, 0, 0, 0, "fx_cast_heal", "", "hit_heal"),
    14: ("빛의 구슬", "Light Orb", "ライトオーブ", "빛의 구슬을 던진다", "Throws an orb of light", "光の玉を投げる",
         NO_BANNER, 0, 1, 70, 1, 0.2, 1, 0, 1, 0, "", "arrow_light", "hit_holy"),
    15: ("축복", "Blessing", "ブレス", "아군을 조금 치유", "Heals an ally a little", "味方を少し癒す",
         NO_BANNER, 3, 1, 0, 0, 0.2, 1, 0, 0, 0, "fx_cast_heal", "", "hit_heal"),
    16: ("회오리 베기", "Whirlwind", "ワールウインド", "주변의 적을 벤다", "Cuts every foe nearby", "周りの敵を斬る",
         HERO_BANNER, -1, 3, 0, 0, 0.2, 0, 4, 1, 2.5, "fx_whirl", "", "hit_slash"),
    17: ("방패 돌진", "Shield Charge", "シールドチャージ", "적진을 꿰뚫고 돌진", "Charges through the foes", "敵陣を突き抜ける",
         HERO_BANNER, 0, 4, 150, 0, 0.2, 0, 5, 1, 1, "fx_charge", "arrow_charge", "hit_blunt"),
    18: ("칼날 폭풍", "Blade Storm", "ブレードストーム", "칼날이 몰아친다", "A storm of blades", "刃の嵐",
         HERO_BANNER, 0, 1, 0, 0, 0.3, 0, 3, 1, 2, "fx_whirl", "", "hit_slash"),
    19: ("함성", "War Cry", "ウォークライ", "함성으로 적을 친다", "A shout that strikes the foes", "叫びで敵を打つ",
         HERO_BANNER, -1, 3, 0, 0, 0.2, 0, 6, 1, 3, "fx_cry", "", "hit_blunt"),
    20: ("성검", "Holy Sword", "ホーリーソード", "강한 적을 베는 빛의 검", "A sword of light for the strongest foe", "強敵を斬る光の剣",
         HERO_BANNER, 2, 1, 0, 0, 0.2, 1, 0, 1, 0, "fx_holy_sword", "", "hit_holy"),
    21: ("대지 가르기", "Earth Breaker", "アースブレイカー", "땅을 갈라 적을 꿰뚫는다", "Splits the ground through the foes", "大地を裂き敵を貫く",
         HERO_BANNER, -1, 4, 120, 0, 0.2, 0, 6, 1, 1, "fx_quake", "arrow_quake", "hit_blunt"),
    22: ("화살비", "Arrow Rain", "アローレイン", "화살이 비처럼 쏟아진다", "Arrows fall like rain", "矢が雨のように降る",
         HERO_BANNER, -1, 3, 100, 1, 0.2, 0, 6, 1, 3, "", "arrow_rain", "hit_arrow"),
    23: ("관통 화살", "Piercing Arrow", "ピアシングアロー", "적을 꿰뚫는 화살", "An arrow that pierces the foes", "敵を貫く矢",
         HERO_BANNER, 0, 4, 200, 0, 0.2, 0, 5, 1, 0.5, "", "arrow_pierce", "hit_arrow"),
    24: ("저격", "Snipe", "スナイプ", "강한 적을 저격", "Snipes the strongest foe", "強敵を狙撃する",
         HERO_BANNER, 2, 1, 250, 0, 0.2, 1, 0, 1, 0, "", "arrow_snipe", "hit_arrow"),
    25: ("약점 사격", "Weak Point", "ウィークショット", "약한 적의 급소를 쏜다", "Shoots the weakest foe's weak spot", "弱い敵の急所を射る",
         HERO_BANNER, 1, 1, 200, 0, 0.2, 1, 0, 1, 0, "", "arrow_normal", "hit_arrow"),
    26: ("삼연사", "Triple Shot", "トリプルショット", "세 적을 동시에 쏜다", "Shoots three foes at once", "三体を同時に射る",
         HERO_BANNER, 0, 1, 150, 0, 0.2, 0, 3, 1, 2, "", "arrow_normal", "hit_arrow"),
    27: ("폭풍 화살", "Storm Arrow", "ストームアロー", "폭풍을 품은 화살", "An arrow that carries a storm", "嵐をまとう矢",
         HERO_BANNER, -1, 4, 180, 0, 0.2, 0, 8, 1, 1, "", "arrow_storm", "hit_wind"),
    28: ("메테오", "Meteor", "メテオ", "하늘에서 운석을 떨어뜨린다", "Drops a meteor from the sky", "空から隕石を落とす",
         HERO_BANNER, -1, 3, 60, 1, 0.2, 0, 6, 1, 3.5, "fx_cast_fire", "arrow_meteor", "hit_fire"),
    29: ("눈보라", "Blizzard", "ブリザード", "눈보라가 적을 덮친다", "A blizzard sweeps the foes", "吹雪が敵を襲う",
         HERO_BANNER, -1, 3, 0, 0, 0.5, 0, 6, 1, 3, "fx_cast_ice", "", "hit_ice"),
    30: ("화염구", "Fireball", "ファイアボール", "터지는 불덩이", "An exploding ball of fire", "爆ぜる火の玉",
         HERO_BANNER, 0, 1, 90, 0, 0.2, 0, 3, 1, 1.5, "fx_cast_fire", "arrow_fire", "hit_fire"),
    31: ("낙뢰", "Thunder", "サンダー", "강한 적에게 벼락", "Lightning on the strongest foe", "強敵に落雷",
         HERO_BANNER, 2, 1, 0, 0, 0.2, 1, 0, 1, 0, "fx_cast_thunder", "", "hit_thunder"),
    32: ("서리 폭발", "Frost Nova", "フロストノヴァ", "냉기가 퍼진다", "A wave of cold", "冷気が広がる",
         HERO_BANNER, -1, 3, 0, 0, 0.2, 0, 4, 1, 2, "fx_cast_ice", "", "hit_ice"),
    33: ("비전 폭발", "Arcane Burst", "アルカナバースト", "약한 적에게 마력 폭발", "A burst of magic on the weakest foe", "弱い敵に魔力の爆発",
         HERO_BANNER, 1, 1, 120, 0, 0.2, 1, 0, 1, 0, "fx_cast_arcane", "arrow_arcane", "hit_arcane"),
    34: ("대치유", "Great Heal", "グレートヒール", "아군 하나를 크게 치유", "Heals one ally greatly", "味方一人を大きく癒す",
         HEAL_BANNER, 3, 1, 0, 0, 0.2, 1, 0, 0, 0, "fx_cast_heal", "", "hit_heal"),
    35: ("치유의 원", "Healing Circle", "ヒーリングサークル", "주변 아군을 치유", "Heals the allies nearby", "周りの味方を癒す",
         HEAL_BANNER, 3, 2, 0, 0, 0.2, 0, 4, 0, 3, "fx_cast_heal", "", "hit_heal"),
    36: ("성역", "Sanctuary", "サンクチュアリ", "넓은 범위의 아군을 치유", "Heals allies in a wide area", "広い範囲の味方を癒す",
         HEAL_BANNER, 3, 2, 0, 0, 0.2, 0, 5, 0, 4, "fx_cast_heal", "", "hit_heal"),
    37: ("성스러운 빛", "Holy Light", "ホーリーライト", "적을 빛으로 태운다", "Burns a foe with light", "光で敵を焼く",
         HERO_BANNER, 0, 1, 0, 0, 0.2, 1, 0, 1, 0, "fx_holy_fire", "", "hit_holy"),
    38: ("소생의 기도", "Revive Prayer", "リバイブプレイヤー", "약한 아군을 감싸는 기도", "A prayer for the weakest ally", "弱った味方への祈り",
         HEAL_BANNER, 3, 1, 0, 0, 0.2, 1, 0, 0, 0, "fx_cast_heal", "", "hit_heal"),
    39: ("심판", "Judgement", "ジャッジメント", "빛의 심판을 내린다", "Brings down judgement of light", "光の裁きを下す",
         HERO_BANNER, -1, 3, 0, 0, 0.2, 0, 5, 1, 3, "fx_holy_fire", "", "hit_holy"),
    40: ("물기", "Bite", "バイト", "물어뜯는다", "Bites", "噛みつく",
         NO_BANNER, 0, 0, 0, 0, 0.2, 0, 0, 1, 0, "", "", "hit_slash"),
    41: ("할퀴기", "Claw", "クロー", "할퀸다", "Claws", "引っかく",
         NO_BANNER, 0, 0, 0, 0, 0.2, 0, 0, 1, 0, "", "", "hit_slash"),
    42: ("침 뱉기", "Spit", "スピット", "독침을 뱉는다", "Spits poison", "毒を吐く",
         NO_BANNER, 0, 1, 80, 1, 0.2, 0, 0, 1, 0, "", "arrow_poison", "hit_poison"),
    43: ("어둠의 화살", "Dark Arrow", "ダークアロー", "어둠의 화살", "An arrow of darkness", "闇の矢",
         NO_BANNER, 0, 1, 120, 1, 0.2, 0, 0, 1, 0, "", "arrow_dark", "hit_dark"),
    44: ("암흑탄", "Shadow Bolt", "シャドウボルト", "어둠의 구체", "A ball of shadow", "闇の球",
         NO_BANNER, 0, 1, 80, 0, 0.2, 1, 0, 1, 0, "fx_cast_dark", "arrow_dark", "hit_dark"),
    45: ("어둠의 치유", "Dark Heal", "ダークヒール", "동료 몬스터를 치유", "Heals a fellow monster", "仲間の魔物を癒す",
         NO_BANNER, 3, 1, 0, 0, 0.2, 1, 0, 0, 0, "fx_cast_dark", "", "hit_heal"),
    46: ("대지 강타", "Ground Slam", "グラウンドスラム", "땅을 내려친다", "Slams the ground", "地面を叩く",
         BOSS_BANNER, -1, 3, 0, 0, 0.2, 0, 5, 1, 3, "fx_quake", "", "hit_blunt"),
    47: ("독 숨결", "Poison Breath", "ポイズンブレス", "독을 내뿜는다", "Breathes poison", "毒を吐き出す",
         BOSS_BANNER, -1, 3, 0, 0, 0.4, 0, 5, 1, 3.5, "fx_breath", "", "hit_poison"),
    48: ("뼈 폭풍", "Bone Storm", "ボーンストーム", "뼈 조각이 몰아친다", "A storm of bone shards", "骨片の嵐",
         BOSS_BANNER, -1, 3, 0, 0, 0.3, 0, 6, 1, 3, "fx_cast_dark", "", "hit_blunt"),
    49: ("암흑 메테오", "Dark Meteor", "ダークメテオ", "검은 운석", "A black meteor", "黒い隕石",
         BOSS_BANNER, -1, 3, 60, 1, 0.2, 0, 6, 1, 3.5, "fx_cast_dark", "arrow_meteor", "hit_dark"),
    50: ("화염 숨결", "Fire Breath", "ファイアブレス", "불길을 내뿜는다", "Breathes fire", "炎を吐く",
         BOSS_BANNER, -1, 4, 150, 0, 0.2, 0, 6, 1, 1, "fx_breath", "arrow_flame", "hit_fire"),
    51: ("영혼 흡수", "Soul Drain", "ソウルドレイン", "강한 영웅의 영혼을 빼앗는다", "Drains the strongest hero", "強い英雄の魂を奪う",
         BOSS_BANNER, 2, 1, 0, 0, 0.2, 1, 0, 1, 0, "fx_cast_dark", "", "hit_dark"),
    52: ("파멸의 파동", "Doom Wave", "ドゥームウェーブ", "모든 것을 꿰뚫는 파동", "A wave that pierces all", "すべてを貫く波動",
         BOSS_BANNER, -1, 4, 120, 0, 0.2, 0, 8, 1, 1, "fx_cast_dark", "arrow_wave", "hit_dark"),
    53: ("심연의 문", "Abyss Gate", "アビスゲート", "심연이 입을 벌린다", "The abyss opens", "深淵が口を開ける",
         BOSS_BANNER, -1, 3, 0, 0, 0.5, 0, 8, 1, 5, "fx_cast_dark", "", "hit_dark"),
    54: ("생명력 흡수", "Life Drain", "ライフドレイン", "준 피해만큼 회복", "Heals by the damage dealt", "与えた分だけ回復",
         NO_BANNER, 3, 1, 0, 0, 0.2, 1, 0, 0, 0, "", "", "hit_heal"),
    55: ("왕실의 일격", "Royal Strike", "ロイヤルストライク", "공주의 공격", "The princess's attack", "姫の攻撃",
         NO_BANNER, 0, 1, 100, 0, 0.2, 1, 0, 1, 0, "", "arrow_light", "hit_holy"),
    56: ("왕실의 빛", "Royal Light", "ロイヤルライト", "공주의 빛이 적을 친다", "The princess's light strikes the foes", "姫の光が敵を打つ",
         HERO_BANNER, -1, 3, 0, 0, 0.2, 0, 4, 1, 3, "fx_holy_fire", "", "hit_holy"),
    57: ("용의 포효", "Dragon Roar", "ドラゴンロア", "용이 포효한다", "The dragon roars", "竜が咆哮する",
         BOSS_BANNER, -1, 3, 0, 0, 0.3, 0, 8, 1, 4, "fx_cry", "", "hit_fire"),
    58: ("해일", "Tidal Wave", "タイダルウェーブ", "거대한 파도", "A giant wave", "巨大な波",
         BOSS_BANNER, -1, 4, 100, 0, 0.2, 0, 8, 1, 1.5, "fx_cast_ice", "arrow_wave", "hit_ice"),
    59: ("거신의 주먹", "Titan Fist", "タイタンフィスト", "거신이 내려친다", "The titan strikes down", "巨神が打ち下ろす",
         BOSS_BANNER, 2, 1, 0, 0, 0.2, 1, 0, 1, 0, "fx_quake", "", "hit_blunt"),
}


def make_skt():
    rows = []
    for idx in sorted(SKILLS):
        (ko, en, ja, dko, den, dja, banner, search, arrive, speed, curved, interval,
         follow, multi, mtype, rng, fire, arrow, hit) = SKILLS[idx]
        is_skill = banner != NO_BANNER
        need_mp = (30 if search == 3 else 60) if is_skill else 0
        rows.append([idx] + L(ko, en, ja) + L(dko, den, dja)
                    + [banner[0], banner[1], search, need_mp, arrive, speed, curved,
                       1.0, 1, interval, follow, multi, mtype, rng, fire, arrow, hit,
                       "skill_icon_%d" % idx, 1 if is_skill else 0])
    header = (["m_Index"] + lang_cols("m_SkillName") + lang_cols("m_Exp")
              + ["m_SkillTextGradientTopColor", "m_SkillTextGradientBottomColor", "m_SearchTargetType",
                 "m_NeedMP", "m_ArrivePosType", "m_ArrowSpeed", "m_isCurved", "m_AttackMultiple",
                 "m_AttackCnt", "m_fAttackInterval", "m_isArriveFollowTarget", "m_isMultiTarget",
                 "m_MultiTargetType", "m_MultiTargetRange", "m_FireEffectName", "m_ArrowEffectName",
                 "m_HitEffectName", "m_SkillIconName", "m_HitBackForce"])
    write_table("SKT", header, rows)


# ---------------------------------------------------------------------------
# Levels (LVT): levels 1..300, so that every monster level a battle can ask for
# (areas up to 250, day dungeon up to 280, sites, raids; bosses add 2) has a row.
# The curve is tuned so that level 110 (the cap of star grade 7) starts exactly
# at 503307, the experience the max-level stat preview uses.
# ---------------------------------------------------------------------------
MAX_LEVEL = 300
GRADE7_CAP_LEVEL = 110
GRADE7_CAP_EXP = 503307


def level_needs():
    raw = {lv: 20 + 6 * lv + lv * lv for lv in range(1, MAX_LEVEL)}
    below_cap = sum(raw[lv] for lv in range(1, GRADE7_CAP_LEVEL))
    scale = GRADE7_CAP_EXP / below_cap
    need = {lv: int(round(raw[lv] * scale)) for lv in raw}
    residual = GRADE7_CAP_EXP - sum(need[lv] for lv in range(1, GRADE7_CAP_LEVEL))
    need[GRADE7_CAP_LEVEL - 1] += residual
    need[MAX_LEVEL] = need[MAX_LEVEL - 1] + 2 * MAX_LEVEL
    return need


def make_lvt():
    need = level_needs()
    rows = []
    min_exp = 0
    for lv in range(1, MAX_LEVEL + 1):
        rows.append([lv, need[lv], min_exp, 60 + lv * 2, 10 + lv * 3, 1 + lv // 50, 50 + lv * 10])
        min_exp += need[lv]
    write_table("LVT", ["m_iLevel", "m_iNextLevelNeedExp", "m_iMinExp", "m_iRecommandPlayTime",
                        "m_iOneBattleGetExp", "m_iDropLoop", "m_iOneBattleGetGold"], rows)


# ---------------------------------------------------------------------------
# Materials (MIT): dense, index = position, 0..125, because the material state
# strings of the server are positional.
#   0 dummy (never listed)          1-10 rebirth stones, grades 1,1,2,2,..,5,5
#   11-50 crafting materials        51-56 farm seeds (item type 1)
#   61 kryptonite (item type 2)     67-78 quest materials
#   88-97 material box contents     98-101, 104 weekday dungeon crystals
#   105-107, 119-125 timed buff items (item types 20..29; 124 = battle haste)
#   108 rune pieces
# ---------------------------------------------------------------------------
ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]
TIERS = [("거친", "Rough", "粗い"), ("고급", "Fine", "上質な"), ("희귀한", "Rare", "希少な"), ("고대", "Ancient", "古代の")]
FAMILIES = [("가죽", "Leather", "革"), ("목재", "Timber", "木材"), ("천", "Cloth", "布"), ("약초", "Herb", "薬草"),
            ("수정", "Crystal", "水晶"), ("뼈", "Bone", "骨"), ("깃털", "Feather", "羽根"), ("비늘", "Scale", "鱗"),
            ("정수", "Essence", "エッセンス"), ("가루", "Powder", "粉")]
MISC_MATERIALS = {
    57: ("꿀", "Honey", "はちみつ", 1), 58: ("우유", "Milk", "ミルク", 1), 59: ("양털", "Wool", "羊毛", 2),
    60: ("소금", "Salt", "塩", 2),
    62: ("석탄", "Coal", "石炭", 1), 63: ("은광석", "Silver Ore", "銀鉱石", 3), 64: ("금광석", "Gold Ore", "金鉱石", 4),
    65: ("미스릴 광석", "Mithril Ore", "ミスリル鉱石", 6), 66: ("아다만 광석", "Adamant Ore", "アダマント鉱石", 8),
    67: ("늑대 가죽", "Wolf Pelt", "狼の毛皮", 1), 68: ("고블린 귀", "Goblin Ear", "ゴブリンの耳", 1),
    69: ("박쥐 날개", "Bat Wing", "コウモリの翼", 2), 70: ("슬라임 젤리", "Slime Jelly", "スライムゼリー", 1),
    71: ("뼛조각", "Bone Shard", "骨のかけら", 2), 72: ("유령 가루", "Ghost Dust", "幽霊の粉", 3),
    73: ("오크 엄니", "Orc Tusk", "オークの牙", 3), 74: ("도마뱀 비늘", "Lizard Scale", "トカゲの鱗", 3),
    75: ("하피 깃털", "Harpy Feather", "ハーピーの羽", 4), 76: ("트롤의 피", "Troll Blood", "トロルの血", 4),
    77: ("악마의 뿔", "Demon Horn", "悪魔の角", 5), 78: ("용의 비늘", "Dragon Scale", "竜の鱗", 6),
    79: ("거미줄", "Spider Silk", "蜘蛛の糸", 2), 80: ("유리구슬", "Glass Bead", "ガラス玉", 2),
    81: ("쇠사슬", "Iron Chain", "鉄の鎖", 3), 82: ("마법 잉크", "Magic Ink", "魔法のインク", 3),
    83: ("고대 동전", "Ancient Coin", "古代の硬貨", 4), 84: ("별모래", "Star Sand", "星の砂", 4),
    85: ("화염석", "Fire Stone", "火炎石", 5), 86: ("빙결석", "Ice Stone", "氷結石", 5),
    87: ("뇌전석", "Thunder Stone", "雷電石", 5),
    88: ("보물 조각", "Treasure Shard", "宝のかけら", 3), 89: ("보석 파편", "Jewel Fragment", "宝石の破片", 4),
    90: ("마나 수정", "Mana Crystal", "マナクリスタル", 4), 91: ("정령석", "Spirit Stone", "精霊石", 5),
    92: ("성수", "Holy Water", "聖水", 5), 93: ("불사조 깃털", "Phoenix Feather", "不死鳥の羽", 6),
    94: ("유니콘 갈기", "Unicorn Mane", "ユニコーンのたてがみ", 6), 95: ("엘프의 잎", "Elf Leaf", "エルフの葉", 7),
    96: ("드워프 톱니", "Dwarf Gear", "ドワーフの歯車", 7), 97: ("거신의 핵", "Titan Core", "巨神の核", 8),
    98: ("태양 수정", "Sun Crystal", "太陽の水晶", 4), 99: ("달 수정", "Moon Crystal", "月の水晶", 4),
    100: ("불꽃 수정", "Flame Crystal", "炎の水晶", 4), 101: ("물 수정", "Water Crystal", "水の水晶", 4),
    102: ("바람 수정", "Wind Crystal", "風の水晶", 4), 103: ("대지 수정", "Earth Crystal", "大地の水晶", 4),
    104: ("별 수정", "Star Crystal", "星の水晶", 5),
    109: ("구리 광석", "Copper Ore", "銅鉱石", 1), 110: ("주석 광석", "Tin Ore", "錫鉱石", 1),
    111: ("철광석", "Iron Ore", "鉄鉱石", 2), 112: ("석영", "Quartz", "石英", 2),
    113: ("루비 원석", "Rough Ruby", "ルビーの原石", 3), 114: ("사파이어 원석", "Rough Sapphire", "サファイアの原石", 3),
    115: ("에메랄드 원석", "Rough Emerald", "エメラルドの原石", 4), 116: ("흑요석", "Obsidian", "黒曜石", 5),
    117: ("백금 광석", "Platinum Ore", "白金鉱石", 6), 118: ("오리하르콘", "Orichalcum", "オリハルコン", 9),
}
SEEDS = [(51, "해바라기 씨앗", "Sunflower Seed", "ひまわりの種", 1), (52, "당근 씨앗", "Carrot Seed", "ニンジンの種", 1),
         (53, "호박 씨앗", "Pumpkin Seed", "カボチャの種", 2), (54, "장미 씨앗", "Rose Seed", "バラの種", 3),
         (55, "달맞이꽃 씨앗", "Moonflower Seed", "月見草の種", 4), (56, "황금사과 씨앗", "Golden Apple Seed", "金のリンゴの種", 5)]
# Timed buff items: material -> (item type, ko, en, ja, grade)
BUFF_ITEMS = {
    105: (20, "경험치 물약", "EXP Potion", "経験値ポーション", 3),
    106: (21, "골드 물약", "Gold Potion", "ゴールドポーション", 3),
    107: (22, "행운 물약", "Lucky Potion", "幸運のポーション", 3),
    119: (23, "공격 물약", "Attack Potion", "攻撃ポーション", 4),
    120: (24, "체력 물약", "Vitality Potion", "体力ポーション", 4),
    121: (25, "길드 깃발", "Clan Banner", "クランの旗", 5),
    122: (26, "연맹 깃발", "Union Banner", "連盟の旗", 5),
    123: (27, "공대 깃발", "Raid Banner", "レイドの旗", 5),
    124: (28, "신속 물약", "Haste Potion", "迅速のポーション", 5),
    125: (29, "치명 물약", "Critical Potion", "クリティカルポーション", 5),
}
BUFF_ITEM_ORDER = [105, 106, 107, 119, 120, 121, 122, 123, 124, 125]
MIT_COUNT = 126


def material_table():
    """index -> (grade, item type, name L, desc L, icon)."""
    mats = {}
    mats[0] = (1, 0, L("없음", "None", "なし"), L("빈 자리", "An empty place", "空き"), "item_none")
    for i in range(10):
        grade = i // 2 + 1
        mats[1 + i] = (grade, 0, L("환생석 " + ROMAN[i], "Rebirth Stone " + ROMAN[i], "転生石 " + ROMAN[i]),
                       L("장비 환생에 쓰인다", "Used to rebirth equipment", "装備の転生に使う"), "item_rebirth_%d" % (i + 1))
    for k in range(40):
        t, f = k // 10, k % 10
        (tko, ten, tja), (fko, fen, fja) = TIERS[t], FAMILIES[f]
        mats[11 + k] = (1 + k // 4, 0, L(tko + " " + fko, ten + " " + fen, tja + fja),
                        L("장비 제작 재료", "A crafting material", "装備の製作素材"), "item_mat_%d" % (11 + k))
    for idx, ko, en, ja, grade in SEEDS:
        mats[idx] = (grade, 1, L(ko, en, ja), L("농장에 심을 수 있다", "Can be planted on the farm", "農場に植えられる"),
                     "item_seed_%d" % idx)
    mats[61] = (3, 2, L("크립토나이트", "Kryptonite", "クリプトナイト"),
                L("정제하면 재료를 얻는다", "Refine it to get materials", "精製すると素材が得られる"), "item_kryptonite")
    for idx, (ko, en, ja, grade) in MISC_MATERIALS.items():
        mats[idx] = (grade, 0, L(ko, en, ja), L("여러 곳에 쓰이는 재료", "A material with many uses", "色々に使える素材"),
                     "item_mat_%d" % idx)
    mats[108] = (3, 0, L("룬 조각", "Rune Piece", "ルーンのかけら"),
                 L("룬 제작과 공주 강화에 쓰인다", "Used for runes and princess upgrades", "ルーン製作と姫の強化に使う"),
                 "item_rune_piece")
    for idx, (itype, ko, en, ja, grade) in BUFF_ITEMS.items():
        mats[idx] = (grade, itype, L(ko, en, ja), L("사용하면 일정 시간 효과가 지속된다", "Its effect lasts for a while after use",
                                                    "使うと一定時間効果が続く"), "item_buff_%d" % idx)
    assert sorted(mats) == list(range(MIT_COUNT)), sorted(set(range(MIT_COUNT)) - set(mats))
    return mats


MATERIALS = material_table()


def make_mit():
    rows = []
    for idx in range(MIT_COUNT):
        grade, itype, name, desc, icon = MATERIALS[idx]
        rows.append([idx, grade, itype] + name + desc + [icon])
    write_table("MIT", ["m_iIndex", "m_Grade", "m_ItemType"] + lang_cols("m_ItemName") + lang_cols("m_ItemExp")
                + ["m_ItemImageFileName"], rows)


# ---------------------------------------------------------------------------
# Farm plants (FAT): the seeds 51..56.  Plant 0 grows in one minute.
# ---------------------------------------------------------------------------
PLANTS = [(1, "해바라기", "Sunflower", "ひまわり"), (30, "당근", "Carrot", "ニンジン"), (60, "호박", "Pumpkin", "カボチャ"),
          (180, "장미", "Rose", "バラ"), (360, "달맞이꽃", "Moonflower", "月見草"), (720, "황금사과", "Golden Apple", "金のリンゴ")]


def make_fat():
    rows = []
    for i, (minutes, ko, en, ja) in enumerate(PLANTS):
        seed = SEEDS[i][0]
        rows.append([i, minutes, MATERIALS[seed][0], seed] + ["farm_%d_step%d" % (i, s) for s in range(4)] + L(ko, en, ja))
    write_table("FAT", ["m_Index", "PlantNeedMin", "seedGrade", "MITIndex", "StepImages_0", "StepImages_1",
                        "StepImages_2", "StepImages_3"] + lang_cols("PlantName"), rows)


# ---------------------------------------------------------------------------
# Level bonuses (LVB): 15 rows, one per reward slot; milestones are the last
# stage of areas 1..15 (floor 9, 19, ...).  Type 0 rubies, 1-3 a 5/6/7-star ticket.
# ---------------------------------------------------------------------------
def make_lvb():
    rows = []
    for i in range(15):
        kind = {4: 1, 9: 2, 14: 3}.get(i, 0)
        rows.append([i, 9 + 10 * i, kind, 1 if kind else 100 + 50 * i])
    write_table("LVB", ["m_Index", "m_GetStageIndex", "RewardType", "RewardCnt"], rows)


# ---------------------------------------------------------------------------
# Heroes, princesses and monsters (CHT).
# ---------------------------------------------------------------------------
KNIGHT, ARCHER, MAGICIAN, HEALER, PRINCE = 0, 1, 2, 3, 4
CLASS_ATTACKS = {KNIGHT: [1, 2, 3], ARCHER: [5, 6, 7], MAGICIAN: [8, 10, 12], HEALER: [13, 14, 15], PRINCE: [55, 55, 55]}
CLASS_SKILLS = {KNIGHT: [16, 17, 18, 19, 20, 21], ARCHER: [22, 23, 24, 25, 26, 27],
                MAGICIAN: [28, 29, 30, 11, 31, 32, 33], HEALER: [34, 35, 36, 37, 38, 39]}
MONSTER_ATTACKS = {KNIGHT: [40, 41, 40], ARCHER: [43, 42, 43], MAGICIAN: [44, 44, 44], HEALER: [45, 44, 45]}
CLASS_WORD = {KNIGHT: ("기사", "knight", "騎士"), ARCHER: ("궁수", "archer", "弓使い"),
              MAGICIAN: ("마법사", "mage", "魔法使い"), HEALER: ("치유사", "healer", "癒し手")}
CLASS_TALK = {
    KNIGHT: [("내 검은 공주님을 위해!", "My blade is for the princess!", "この剣は姫のために！"),
             ("앞은 내게 맡겨라.", "Leave the front line to me.", "前は任せろ。")],
    ARCHER: [("바람을 읽는 중이야.", "I am reading the wind.", "風を読んでいる。"),
             ("한 발이면 충분해.", "One arrow is enough.", "一矢で十分だ。")],
    MAGICIAN: [("마법은 지식에서 나온다.", "Magic comes from knowledge.", "魔法は知識から生まれる。"),
               ("불꽃이여, 춤춰라!", "Dance, flames!", "炎よ、舞え！")],
    HEALER: [("다친 곳은 없나요?", "Are you hurt anywhere?", "けがはありませんか？"),
             ("빛이 함께하기를.", "May the light be with you.", "光があなたと共に。")],
    PRINCE: [("오늘도 힘내요!", "Let us do our best today!", "今日も頑張りましょう！"),
             ("성을 지켜줘서 고마워요.", "Thank you for guarding the castle.", "城を守ってくれてありがとう。")],
}

# idx: (class, default grade, ko, en, ja, title ko, title en, title ja)
HEROES = {
    0: (KNIGHT, 1, "아서", "Arthur", "アーサー", "젊은 왕의 기사", "Knight of the young king", "若き王の騎士"),
    1: (ARCHER, 1, "로빈", "Robin", "ロビン", "숲의 명사수", "Marksman of the woods", "森の名手"),
    2: (MAGICIAN, 1, "멀린", "Merlin", "マーリン", "늙은 현자", "The old sage", "老いた賢者"),
    3: (HEALER, 1, "엘레나", "Elena", "エレナ", "마을의 수녀", "Village nun", "村のシスター"),
    4: (KNIGHT, 2, "롤랑", "Roland", "ローラン", "국경의 수호자", "Guardian of the border", "国境の守護者"),
    5: (ARCHER, 2, "윌라", "Willa", "ウィラ", "바람의 사냥꾼", "Hunter of the wind", "風の狩人"),
    6: (MAGICIAN, 2, "모르가나", "Morgana", "モルガナ", "호수의 마녀", "Witch of the lake", "湖の魔女"),
    7: (KNIGHT, 3, "랜슬롯", "Lancelot", "ランスロット", "공주의 호위 기사", "The princess's guard", "姫の護衛騎士"),
    8: (HEALER, 3, "셀레스트", "Celeste", "セレスト", "별의 사제", "Priestess of the stars", "星の司祭"),
    9: (ARCHER, 2, "실반", "Sylvan", "シルヴァン", "엘프 궁수", "Elf archer", "エルフの弓使い"),
    10: (MAGICIAN, 3, "이그니스", "Ignis", "イグニス", "불꽃의 술사", "Master of flame", "炎の術師"),
    11: (HEALER, 2, "마리나", "Marina", "マリナ", "바다의 치유사", "Healer of the sea", "海の癒し手"),
    12: (KNIGHT, 3, "가웨인", "Gawain", "ガウェイン", "태양의 기사", "Knight of the sun", "太陽の騎士"),
    13: (ARCHER, 3, "아르테미스", "Artemis", "アルテミス", "달의 궁수", "Archer of the moon", "月の弓使い"),
    14: (MAGICIAN, 3, "제피르", "Zephyr", "ゼフィル", "바람의 마법사", "Mage of the wind", "風の魔法使い"),
    15: (HEALER, 3, "루미나", "Lumina", "ルミナ", "빛의 성녀", "Saint of light", "光の聖女"),
    16: (KNIGHT, 4, "퍼시벌", "Percival", "パーシヴァル", "성배의 기사", "Knight of the grail", "聖杯の騎士"),
    17: (ARCHER, 4, "호크", "Hawk", "ホーク", "매의 눈", "The hawk eye", "鷹の目"),
    18: (MAGICIAN, 4, "닉스", "Nyx", "ニュクス", "밤의 마녀", "Witch of the night", "夜の魔女"),
    19: (HEALER, 4, "아이리스", "Iris", "アイリス", "무지개의 사제", "Priestess of the rainbow", "虹の司祭"),
    20: (MAGICIAN, 3, "알라릭", "Alaric", "アラリック", "궁정 마법사", "Court mage", "宮廷魔法使い"),
    21: (KNIGHT, 5, "트리스탄", "Tristan", "トリスタン", "슬픈 기사", "The sorrowful knight", "悲しみの騎士"),
    22: (HEALER, 5, "세라피나", "Seraphina", "セラフィナ", "천사의 목소리", "Voice of angels", "天使の声"),
    23: (ARCHER, 3, "오리온", "Orion", "オリオン", "별의 사냥꾼", "Hunter of the stars", "星の狩人"),
    24: (ARCHER, 4, "라이라", "Lyra", "ライラ", "노래하는 궁수", "The singing archer", "歌う弓使い"),
    25: (MAGICIAN, 4, "카시아", "Cassia", "カシア", "별을 읽는 자", "Reader of the stars", "星を読む者"),
    26: (ARCHER, 5, "핀", "Finn", "フィン", "요정의 사수", "Fairy marksman", "妖精の射手"),
    27: (MAGICIAN, 5, "엘릭", "Elric", "エルリック", "룬의 마법사", "Mage of runes", "ルーンの魔法使い"),
    # Heroes of default grade 7 that evolve: 168..173 -> 208..213, 214..217 -> 218..221.
    168: (KNIGHT, 7, "발키리", "Valkyrie", "ヴァルキリー", "전장의 여신", "Goddess of battle", "戦場の女神"),
    169: (ARCHER, 7, "아폴론", "Apollon", "アポロン", "태양의 궁신", "Sun god of the bow", "太陽の弓神"),
    170: (MAGICIAN, 7, "헤카테", "Hecate", "ヘカテー", "마법의 여신", "Goddess of magic", "魔法の女神"),
    171: (HEALER, 7, "아스클레피오스", "Asclepius", "アスクレピオス", "의술의 신", "God of healing", "医術の神"),
    172: (KNIGHT, 7, "지그프리트", "Siegfried", "ジークフリート", "용을 벤 영웅", "The dragon slayer", "竜殺しの英雄"),
    173: (MAGICIAN, 7, "솔로몬", "Solomon", "ソロモン", "지혜의 왕", "King of wisdom", "知恵の王"),
    208: (KNIGHT, 7, "각성 발키리", "Awakened Valkyrie", "覚醒ヴァルキリー", "날개를 편 여신", "The goddess with spread wings", "翼を広げた女神"),
    209: (ARCHER, 7, "각성 아폴론", "Awakened Apollon", "覚醒アポロン", "빛나는 궁신", "The shining bow god", "輝く弓神"),
    210: (MAGICIAN, 7, "각성 헤카테", "Awakened Hecate", "覚醒ヘカテー", "세 갈래 길의 주인", "Mistress of the crossroads", "三叉路の主"),
    211: (HEALER, 7, "각성 아스클레피오스", "Awakened Asclepius", "覚醒アスクレピオス", "생명의 지팡이", "Staff of life", "命の杖"),
    212: (KNIGHT, 7, "각성 지그프리트", "Awakened Siegfried", "覚醒ジークフリート", "불사의 영웅", "The deathless hero", "不死身の英雄"),
    213: (MAGICIAN, 7, "각성 솔로몬", "Awakened Solomon", "覚醒ソロモン", "일흔둘의 지배자", "Lord of the seventy-two", "七十二の支配者"),
    214: (ARCHER, 7, "아르쥬나", "Arjuna", "アルジュナ", "백발백중의 왕자", "The prince who never misses", "百発百中の王子"),
    215: (HEALER, 7, "이둔", "Idun", "イドゥン", "젊음의 사과지기", "Keeper of the apples of youth", "若さの林檎の守り手"),
    216: (KNIGHT, 7, "베오울프", "Beowulf", "ベオウルフ", "괴물 사냥꾼", "The monster hunter", "怪物狩り"),
    217: (HEALER, 7, "브리기드", "Brigid", "ブリギッド", "불과 치유의 여신", "Goddess of fire and healing", "火と癒しの女神"),
    218: (ARCHER, 7, "각성 아르쥬나", "Awakened Arjuna", "覚醒アルジュナ", "신궁의 주인", "Master of the divine bow", "神弓の主"),
    219: (HEALER, 7, "각성 이둔", "Awakened Idun", "覚醒イドゥン", "영원한 봄", "The eternal spring", "永遠の春"),
    220: (KNIGHT, 7, "각성 베오울프", "Awakened Beowulf", "覚醒ベオウルフ", "용과 싸운 왕", "The king who fought a dragon", "竜と戦った王"),
    221: (HEALER, 7, "각성 브리기드", "Awakened Brigid", "覚醒ブリギッド", "꺼지지 않는 불꽃", "The undying flame", "消えない炎"),
}
TUTORIAL_HEROES = [7, 23, 20, 8]

# Princess looks: the hero rows the dresses name (class Prince).
PRINCESSES = {
    60: ("기본 드레스 아리아", "Aria in Day Dress", "普段着のアリア", "princess_aria_0"),
    61: ("봄꽃 드레스 아리아", "Aria in Spring Dress", "春の花のアリア", "princess_aria_1"),
    62: ("바다 드레스 아리아", "Aria in Sea Dress", "海のドレスのアリア", "princess_aria_2"),
    63: ("기사단 드레스 아리아", "Aria in Guard Dress", "騎士団のアリア", "princess_aria_3"),
    64: ("별빛 드레스 아리아", "Aria in Starlight Dress", "星明かりのアリア", "princess_aria_4"),
    65: ("여왕의 드레스 아리아", "Aria in Queen's Dress", "女王のドレスのアリア", "princess_aria_5"),
}

# idx: (class, ko, en, ja, boss skill or None, hp bar)
MONSTERS = {
    100: (KNIGHT, "슬라임", "Slime", "スライム", None), 101: (KNIGHT, "고블린", "Goblin", "ゴブリン", None),
    102: (ARCHER, "고블린 궁수", "Goblin Archer", "ゴブリンアーチャー", None), 103: (KNIGHT, "늑대", "Wolf", "オオカミ", None),
    104: (ARCHER, "박쥐", "Bat", "コウモリ", None), 105: (MAGICIAN, "코볼트 주술사", "Kobold Shaman", "コボルトシャーマン", None),
    106: (HEALER, "버섯 요정", "Mushroom Sprite", "キノコの精", None), 107: (KNIGHT, "해골 병사", "Skeleton", "スケルトン", None),
    108: (ARCHER, "해골 궁수", "Skeleton Archer", "スケルトンアーチャー", None), 109: (MAGICIAN, "유령", "Ghost", "ゴースト", None),
    110: (KNIGHT, "오크", "Orc", "オーク", None), 111: (ARCHER, "오크 궁수", "Orc Archer", "オークアーチャー", None),
    112: (HEALER, "오크 주술사", "Orc Shaman", "オークシャーマン", None), 113: (KNIGHT, "리자드맨", "Lizardman", "リザードマン", None),
    114: (ARCHER, "하피", "Harpy", "ハーピー", None), 115: (MAGICIAN, "임프", "Imp", "インプ", None),
    116: (KNIGHT, "골렘", "Golem", "ゴーレム", None), 117: (ARCHER, "다크 엘프", "Dark Elf", "ダークエルフ", None),
    118: (MAGICIAN, "마녀", "Witch", "魔女", None), 119: (HEALER, "숲의 요정", "Forest Fairy", "森の妖精", None),
    120: (KNIGHT, "트롤", "Troll", "トロル", None), 121: (ARCHER, "가고일", "Gargoyle", "ガーゴイル", None),
    122: (MAGICIAN, "리치", "Lich", "リッチ", None), 123: (HEALER, "타락한 사제", "Dark Priest", "闇の司祭", None),
    124: (KNIGHT, "미노타우로스", "Minotaur", "ミノタウロス", None), 125: (ARCHER, "와이번", "Wyvern", "ワイバーン", None),
    126: (MAGICIAN, "악마 마법사", "Demon Mage", "デーモンメイジ", None), 127: (HEALER, "서큐버스", "Succubus", "サキュバス", None),
    128: (KNIGHT, "그림자 졸병", "Shadow Minion", "影の手下", None),
    129: (KNIGHT, "킹 슬라임", "King Slime", "キングスライム", 46), 130: (KNIGHT, "고블린 족장", "Goblin Chief", "ゴブリン族長", 46),
    131: (KNIGHT, "우두머리 늑대", "Alpha Wolf", "群れの長の狼", 46), 132: (KNIGHT, "해골 왕", "Skeleton King", "スケルトンキング", 48),
    133: (KNIGHT, "바위 거인", "Stone Colossus", "岩の巨人", 46), 134: (KNIGHT, "오크 대장군", "Orc Warlord", "オーク大将", 46),
    135: (KNIGHT, "리자드 킹", "Lizard King", "リザードキング", 47), 136: (ARCHER, "하피 여왕", "Harpy Queen", "ハーピークイーン", 47),
    137: (KNIGHT, "거대 트롤", "Great Troll", "グレートトロル", 46), 138: (MAGICIAN, "리치 군주", "Lich Lord", "リッチロード", 49),
    139: (KNIGHT, "미노타우로스 왕", "Minotaur King", "ミノタウロスキング", 46), 140: (MAGICIAN, "악마 장군", "Demon General", "魔将軍", 49),
    141: (KNIGHT, "그림자 기사", "Shadow Knight", "影の騎士", 51), 142: (ARCHER, "심연의 궁수", "Abyss Archer", "深淵の弓使い", 51),
    143: (MAGICIAN, "공허의 마법사", "Void Mage", "虚無の魔法使い", 49), 144: (HEALER, "타락 대사제", "Fallen High Priest", "堕ちた大司祭", 48),
    145: (KNIGHT, "본 드래곤", "Bone Dragon", "ボーンドラゴン", 50), 146: (KNIGHT, "강철 골렘", "Iron Golem", "鋼鉄のゴーレム", 46),
    147: (MAGICIAN, "화염 군주", "Flame Lord", "炎の君主", 50), 148: (MAGICIAN, "서리 여왕", "Frost Queen", "氷の女王", 49),
    149: (KNIGHT, "폭풍 거인", "Storm Giant", "嵐の巨人", 46), 150: (HEALER, "역병의 인도자", "Plague Bringer", "疫病の使い", 47),
    151: (KNIGHT, "피의 남작", "Blood Baron", "血の男爵", 51), 152: (ARCHER, "밤의 추적자", "Night Stalker", "夜の追跡者", 52),
    153: (KNIGHT, "혼돈의 야수", "Chaos Beast", "混沌の獣", 46), 154: (MAGICIAN, "파멸의 전령", "Doom Herald", "破滅の使者", 52),
    155: (KNIGHT, "붉은 용", "Red Dragon", "レッドドラゴン", 57), 156: (MAGICIAN, "크라켄", "Kraken", "クラーケン", 58),
    157: (KNIGHT, "베히모스", "Behemoth", "ベヒモス", 59), 158: (MAGICIAN, "불사조", "Phoenix", "フェニックス", 50),
    159: (KNIGHT, "히드라", "Hydra", "ヒュドラ", 47), 160: (KNIGHT, "고대 거신", "Ancient Titan", "古代の巨神", 59),
    161: (KNIGHT, "아지트 수호자", "Azit Guardian", "アジトの守護者", 46), 162: (MAGICIAN, "공대 군주", "Raid Overlord", "レイドの覇王", 53),
    163: (KNIGHT, "태양의 수호자", "Sun Guardian", "太陽の守護者", 46), 164: (MAGICIAN, "달의 수호자", "Moon Guardian", "月の守護者", 49),
    165: (MAGICIAN, "불꽃의 수호자", "Flame Guardian", "炎の守護者", 50), 166: (MAGICIAN, "물의 수호자", "Water Guardian", "水の守護者", 58),
    167: (KNIGHT, "바람의 수호자", "Wind Guardian", "風の守護者", 46),
    174: (KNIGHT, "심연의 군주", "Abyss Lord", "深淵の君主", 53), 175: (KNIGHT, "공허의 용", "Void Dragon", "虚無の竜", 50),
    176: (KNIGHT, "죽음의 기사", "Death Knight", "死の騎士", 51), 177: (MAGICIAN, "고대 리치", "Elder Lich", "エルダーリッチ", 49),
    178: (MAGICIAN, "마왕", "Demon King", "魔王", 53),
    179: (KNIGHT, "대지의 수호자", "Earth Guardian", "大地の守護者", 46), 180: (MAGICIAN, "별의 수호자", "Star Guardian", "星の守護者", 49),
    181: (MAGICIAN, "마왕의 그림자", "Shadow of the Demon King", "魔王の影", 53),
    182: (HEALER, "이름 없는 망령", "Nameless Wraith", "名もなき亡霊", None),
    222: (KNIGHT, "지옥 기사", "Hell Knight", "地獄の騎士", 51), 223: (KNIGHT, "업화의 용", "Inferno Drake", "業火の竜", 50),
    224: (MAGICIAN, "대악마", "Archdemon", "大悪魔", 53), 225: (HEALER, "타락 천사", "Fallen Seraph", "堕天使", 52),
}
NEVER_ENLARGED = 133
MODEL_MISSING = 182   # its model cell is empty: the client shows the fallback model


def hero_skill_array(cls, idx):
    pool = CLASS_SKILLS[cls]
    start = idx % len(pool)
    return [pool[(start + k) % len(pool)] for k in range(10)]


def talk_cell(lines, lang):
    return "\n".join("%d^%s" % (t, text[lang]) for t, text in lines)


def cht_row(idx, grade, is_monster, cls, attacks, boss_skill, princess_skill, skill_array, rank, face, hpbar,
            picture, model, name, desc, talk):
    return ([idx, grade, is_monster, cls, idx % 27] + attacks + [boss_skill, princess_skill] + skill_array
            + [rank[0], rank[1], rank[2], rank[3], face, hpbar, picture, model] + name + desc
            + [talk_cell(talk, lang) for lang in (0, 1, 2, 1)])


def make_cht():
    rows = []
    for idx in sorted(set(HEROES) | set(PRINCESSES) | set(MONSTERS)):
        if idx in HEROES:
            cls, grade, ko, en, ja, tko, ten, tja = HEROES[idx]
            cko, cen, cja = CLASS_WORD[cls]
            skills = hero_skill_array(cls, idx)
            talk = [(-1, t) for t in CLASS_TALK[cls]] + [(cls, ("나는 %s." % ko, "I am %s." % en, "%sだ。" % ja))]
            rows.append(cht_row(idx, grade, 0, cls, CLASS_ATTACKS[cls], skills[0], -1, skills,
                                (1, 5 * grade, 2, 10 * grade), "face_%d" % idx, 130, "npc_%s" % en.lower().replace(" ", "_"),
                                "chr_%s" % en.lower().replace(" ", "_"), L(ko, en, ja),
                                L("%s, %s %s" % (tko, cko, ko), "%s, %s %s" % (ten, cen, en), "%s、%sの%s" % (tja, cja, ja)),
                                talk))
        elif idx in PRINCESSES:
            ko, en, ja, model = PRINCESSES[idx]
            rows.append(cht_row(idx, 1, 0, PRINCE, CLASS_ATTACKS[PRINCE], 56, idx - 60, [56] * 10,
                                (1, 10, 2, 20), "face_princess_%d" % (idx - 60), 140, "npc_princess_%d" % (idx - 60),
                                model, L(ko, en, ja),
                                L("왕국의 공주 아리아", "Aria, princess of the kingdom", "王国の姫アリア"),
                                [(-1, t) for t in CLASS_TALK[PRINCE]]))
        else:
            cls, ko, en, ja, boss = MONSTERS[idx]
            attacks = MONSTER_ATTACKS[cls]
            model = "" if idx == MODEL_MISSING else "mon_%s" % en.lower().replace(" ", "_").replace("'", "")
            rows.append(cht_row(idx, 1, 1, cls, attacks, boss if boss is not None else -1, -1,
                                [attacks[0]] * 10, (1, 0, 2, 0), "face_mon_%d" % idx, 200 if boss else 110, "",
                                model, L(ko, en, ja),
                                L("왕국을 위협하는 %s" % ("우두머리" if boss else "몬스터"),
                                  "A %s that threatens the kingdom" % ("boss" if boss else "monster"),
                                  "王国を脅かす%s" % ("ボス" if boss else "魔物")), []))
    header = (["m_Index", "m_DefaultGrade", "m_isMonster", "m_ArmyType", "m_iMatchIndex",
               "m_SkillIndexs_0", "m_SkillIndexs_1", "m_SkillIndexs_2", "m_SkillIndexs_3", "m_iPrincessSkill"]
              + ["m_SkillArray_%d" % k for k in range(10)]
              + ["m_RankBuffIndex_0", "m_RankBuffValue_0", "m_RankBuffIndex_1", "m_RankBuffValue_1",
                 "m_FaceSpriteName", "m_HPBarHeight", "m_NPCTalkFileName", "m_ModelName"]
              + lang_cols("m_CharName") + lang_cols("m_Exp") + lang_cols("m_LobbyTalk"))
    write_table("CHT", header, rows)


# ---------------------------------------------------------------------------
# Lobby talk table (CTT): "type^message" lines; the type is a hero class.
# ---------------------------------------------------------------------------
def make_ctt():
    talks = [
        (-1, ("오늘은 날씨가 좋네요.", "Nice weather today.", "今日はいい天気ですね。")),
        (-1, ("마왕의 군대가 다가오고 있어요.", "The Demon King's army is coming.", "魔王の軍が近づいています。")),
        (KNIGHT, ("훈련은 배신하지 않는다.", "Training never betrays you.", "鍛錬は裏切らない。")),
        (ARCHER, ("화살이 떨어지면 곤란해.", "I must not run out of arrows.", "矢が尽きたら困る。")),
        (MAGICIAN, ("새 주문을 익혔어.", "I learned a new spell.", "新しい呪文を覚えた。")),
        (HEALER, ("모두 무사하기를.", "I hope everyone is safe.", "皆が無事でありますように。")),
        (-1, ("여관에서 쉬어 가세요.", "Take a rest at the inn.", "宿屋で休んでいってください。")),
        (-1, ("상점에 새 물건이 들어왔대요.", "The shop has new goods.", "お店に新しい品が入ったそうです。")),
    ]
    rows = []
    for i, (kind, text) in enumerate(talks):
        rows.append(["talk_%d" % i] + [talk_cell([(kind, text)], lang) for lang in (0, 1, 2, 1)])
    write_table("CTT", ["m_Key"] + lang_cols("Talk"), rows)


# ---------------------------------------------------------------------------
# Princess skills (PST): types 1 speed, 2 invincible, 3 damage, 4 look only,
# 5 critical.  Explanations: {0} seconds, {1} value.
# ---------------------------------------------------------------------------
PRINCESS_SKILLS = [
    (1, 20, 10, 30, "신속의 노래", "Song of Haste", "迅速の歌", "{0}초 동안 공격 속도 +{1}%", "Attack speed +{1}% for {0} s", "{0}秒間 攻撃速度+{1}%"),
    (2, 0, 5, 60, "신의 가호", "Divine Guard", "神の加護", "{0}초 동안 피해를 받지 않는다", "No damage taken for {0} s", "{0}秒間 ダメージを受けない"),
    (3, 100, 8, 45, "두 배의 힘", "Double Power", "倍の力", "{0}초 동안 피해 +{1}%", "Damage +{1}% for {0} s", "{0}秒間 ダメージ+{1}%"),
    (4, 0, 0, 20, "왕실의 응원", "Royal Cheer", "王家の声援", "공주가 영웅들을 응원한다", "The princess cheers the heroes", "姫が英雄を応援する"),
    (5, 15, 10, 40, "매의 집중", "Hawk Focus", "鷹の集中", "{0}초 동안 치명타 확률 +{1}%", "Critical chance +{1}% for {0} s", "{0}秒間 クリティカル率+{1}%"),
    (1, 40, 12, 50, "질풍의 노래", "Song of Gales", "疾風の歌", "{0}초 동안 공격 속도 +{1}%", "Attack speed +{1}% for {0} s", "{0}秒間 攻撃速度+{1}%"),
    (2, 0, 8, 90, "성스러운 장벽", "Holy Barrier", "聖なる障壁", "{0}초 동안 피해를 받지 않는다", "No damage taken for {0} s", "{0}秒間 ダメージを受けない"),
    (3, 150, 10, 70, "분노의 일격", "Fury", "怒りの一撃", "{0}초 동안 피해 +{1}%", "Damage +{1}% for {0} s", "{0}秒間 ダメージ+{1}%"),
    (5, 30, 12, 60, "독수리의 눈", "Eagle Eye", "鷲の目", "{0}초 동안 치명타 확률 +{1}%", "Critical chance +{1}% for {0} s", "{0}秒間 クリティカル率+{1}%"),
    (3, 200, 12, 120, "여왕의 분노", "Queen's Wrath", "女王の怒り", "{0}초 동안 피해 +{1}%", "Damage +{1}% for {0} s", "{0}秒間 ダメージ+{1}%"),
]


def make_pst():
    rows = []
    for i, (kind, value, secs, cool, ko, en, ja, eko, een, eja) in enumerate(PRINCESS_SKILLS):
        rows.append([i, kind, value, secs, cool, "pskill_%d" % i] + L(ko, en, ja) + L(eko, een, eja))
    write_table("PST", ["m_iIndex", "m_SkillType", "m_SkillValue", "m_SkillTime", "m_CoolTime", "m_SkillIconFileName"]
                + lang_cols("m_Name") + lang_cols("m_Explain"), rows)


# ---------------------------------------------------------------------------
# Match attributes (MAT): every combination of shape, colour and symbol.
# ---------------------------------------------------------------------------
def make_mat():
    rows = []
    for i in range(27):
        shape, colour, symbol = i // 9, (i // 3) % 3, i % 3
        rows.append([i, shape, colour, symbol, "match_%d%d%d" % (shape, colour, symbol)])
    write_table("MAT", ["m_Index", "m_iShape", "m_iColor", "m_iSymbol", "m_FileName"], rows)


# ---------------------------------------------------------------------------
# Options (BUF): one row per buff index 0..33, index = position.  The rows an
# equipment slot of a class raises (and only those) can be rolled as hero options.
# ---------------------------------------------------------------------------
ARMOR_BUFF = {KNIGHT: [24, 22, 28, 18], ARCHER: [11, 25, 3, 19], MAGICIAN: [12, 4, 26, 20], HEALER: [27, 21, 5, 13]}
BUFFS = [
    ("MPCapacity", -1, "최대 MP", "Max MP", "最大MP", ""),
    ("MPRecover", -1, "MP 회복", "MP recovery", "MP回復", "%"),
    ("KnightNormalAttackSpeed", KNIGHT, "기사 공격 속도", "Knight attack speed", "騎士の攻撃速度", "%"),
    ("ArcherNormalAttackSpeed", ARCHER, "궁수 공격 속도", "Archer attack speed", "弓使いの攻撃速度", "%"),
    ("MagicianNormalAttackSpeed", MAGICIAN, "마법사 공격 속도", "Mage attack speed", "魔法使いの攻撃速度", "%"),
    ("HealerNormalAttackSpeed", HEALER, "치유사 공격 속도", "Healer attack speed", "癒し手の攻撃速度", "%"),
    ("KnightSkillCoolTimeDown", KNIGHT, "기사 스킬 대기시간 감소", "Knight skill cooldown down", "騎士のスキル待ち時間減少", "%"),
    ("ArcherSkillCoolTimeDown", ARCHER, "궁수 스킬 대기시간 감소", "Archer skill cooldown down", "弓使いのスキル待ち時間減少", "%"),
    ("MagicianSkillCoolTimeDown", MAGICIAN, "마법사 스킬 대기시간 감소", "Mage skill cooldown down", "魔法使いのスキル待ち時間減少", "%"),
    ("HealerSkillCoolTimeDown", HEALER, "치유사 스킬 대기시간 감소", "Healer skill cooldown down", "癒し手のスキル待ち時間減少", "%"),
    ("KnightCriticalPercentUp", KNIGHT, "기사 치명타 확률", "Knight critical chance", "騎士のクリティカル率", "%"),
    ("ArcherCriticalPercentUp", ARCHER, "궁수 치명타 확률", "Archer critical chance", "弓使いのクリティカル率", "%"),
    ("MagicianCriticalPercentUp", MAGICIAN, "마법사 치명타 확률", "Mage critical chance", "魔法使いのクリティカル率", "%"),
    ("HealerCriticalPercentUp", HEALER, "치유사 치명타 확률", "Healer critical chance", "癒し手のクリティカル率", "%"),
    ("GoldDropPercentUp", -1, "골드 획득", "Gold gain", "ゴールド獲得", "%"),
    ("EnemyHitBackDistanceIncrese", -1, "밀쳐내기 거리", "Knock-back distance", "ノックバック距離", "%"),
    ("ItemDropPercentUp", -1, "아이템 획득", "Item drops", "アイテム獲得", "%"),
    ("GetExpIncrese", -1, "경험치 획득", "EXP gain", "経験値獲得", "%"),
    ("KnightAddATK", KNIGHT, "기사 공격력", "Knight attack", "騎士の攻撃力", ""),
    ("ArcherAddATK", ARCHER, "궁수 공격력", "Archer attack", "弓使いの攻撃力", ""),
    ("MagicianAddATK", MAGICIAN, "마법사 공격력", "Mage attack", "魔法使いの攻撃力", ""),
    ("HealerAddATK", HEALER, "치유사 공격력", "Healer attack", "癒し手の攻撃力", ""),
    ("KnightSuckbloodPercent", KNIGHT, "기사 생명력 흡수", "Knight life steal", "騎士の生命吸収", "%"),
    ("KnightRevivalPercent", KNIGHT, "기사 부활 확률", "Knight revival chance", "騎士の復活率", "%"),
    ("KnightSkillMpReduceValue", KNIGHT, "기사 스킬 MP 감소", "Knight skill MP cost down", "騎士のスキルMP減少", "%"),
    ("ArcherSkillMpReduceValue", ARCHER, "궁수 스킬 MP 감소", "Archer skill MP cost down", "弓使いのスキルMP減少", "%"),
    ("MagicianSkillMpReduceValue", MAGICIAN, "마법사 스킬 MP 감소", "Mage skill MP cost down", "魔法使いのスキルMP減少", "%"),
    ("HealerSkillMpReduceValue", HEALER, "치유사 스킬 MP 감소", "Healer skill MP cost down", "癒し手のスキルMP減少", "%"),
    ("KnightAddHP", KNIGHT, "기사 체력", "Knight HP", "騎士の体力", ""),
    ("ArcherAddHP", ARCHER, "궁수 체력", "Archer HP", "弓使いの体力", ""),
    ("MagicianAddHP", MAGICIAN, "마법사 체력", "Mage HP", "魔法使いの体力", ""),
    ("HealerAddHP", HEALER, "치유사 체력", "Healer HP", "癒し手の体力", ""),
    ("PrinceNormalAttackSpeed", PRINCE, "공주 공격 속도", "Princess attack speed", "姫の攻撃速度", "%"),
    ("PrinceCriticalPercentUp", PRINCE, "공주 치명타 확률", "Princess critical chance", "姫のクリティカル率", "%"),
]


def make_buf():
    rollable = {b for slots in ARMOR_BUFF.values() for b in slots}
    rows = []
    for i, (dev, cls, ko, en, ja, unit) in enumerate(BUFFS):
        low, high = (10, 100) if unit == "" else (1, 30)
        rows.append([i, 1 if i in rollable else 0, cls, low, high,
                     "%s [22ff22]+{0}%s[-]" % (ko, unit), "%s +{0}~{1}%s" % (ko, unit), dev]
                    + L("%s +{0}%s" % (ko, unit), "%s +{0}%s" % (en, unit), "%s +{0}%s" % (ja, unit)))
    write_table("BUF", ["m_BuffIndex", "m_isUse", "m_ArmyType", "m_RangeMin", "m_RangeMax", "m_MiniShow",
                        "m_OptionDisplayText", "m_ExplainForDev"] + lang_cols("m_BuffDisplayText"), rows)


# ---------------------------------------------------------------------------
# World map (WMT): 70 areas = 5 difficulties x 14 regions; area a holds the
# floors 10a..10a+9 and uses monster group a and battle map 1 + a % 11.
# ---------------------------------------------------------------------------
REGIONS = [("초록 들판", "Green Meadow", "緑の草原"), ("속삭이는 숲", "Whisper Wood", "ささやきの森"),
           ("바위 언덕", "Rocky Hills", "岩の丘"), ("안개 호수", "Misty Lake", "霧の湖"),
           ("옛 광산", "Old Mine", "古い鉱山"), ("사막 유적", "Desert Ruins", "砂漠の遺跡"),
           ("얼어붙은 봉우리", "Frozen Peak", "凍てつく峰"), ("슬픔의 늪", "Sorrow Swamp", "嘆きの沼"),
           ("화산길", "Volcano Road", "火山の道"), ("하늘 탑", "Sky Tower", "空の塔"),
           ("유령 성", "Ghost Castle", "幽霊城"), ("용의 계곡", "Dragon Valley", "竜の谷"),
           ("마계의 문", "Demon Gate", "魔界の門"), ("어둠의 왕좌", "Dark Throne", "闇の玉座")]
DIFFICULTIES = [("", "", ""), (" [보통]", " [Normal]", " [ノーマル]"), (" [어려움]", " [Hard]", " [ハード]"),
                (" [지옥]", " [Hell]", " [ヘル]"), (" [지옥2]", " [Hell 2]", " [ヘル2]")]
AREAS = 70
# Theme monsters (waves) and the theme's ordinary boss (end line).
THEMES = [([100, 101, 102, 106], 129), ([103, 102, 119, 106], 131), ([101, 105, 104, 116], 130),
          ([113, 114, 109, 119], 135), ([104, 116, 105, 107], 133), ([107, 108, 109, 123], 132),
          ([120, 114, 118, 103], 137), ([113, 118, 112, 115], 135), ([110, 111, 112, 115], 134),
          ([121, 114, 125, 119], 136), ([109, 122, 107, 123], 138), ([125, 124, 117, 121], 139),
          ([126, 127, 115, 124], 140), ([117, 126, 122, 127, 182], 140)]


def area_min_level(a):
    return 1 + int(a * 3.4)


def make_wmt():
    rows = []
    for a in range(AREAS):
        rko, ren, rja = REGIONS[a % 14]
        dko, den, dja = DIFFICULTIES[a // 14]
        rows.append([a] + L(rko + dko, ren + den, rja + dja) + [area_min_level(a), 1, a // 14, a, 1 + a % 11])
    write_table("WMT", ["m_Index"] + lang_cols("m_Name") + ["m_EnterMinLevel", "m_NeedTicketCnt", "m_Diff",
                                                         "m_UseMGTIndex", "m_UseMapIndex"], rows)


# ---------------------------------------------------------------------------
# Monster groups (MGT).  0..69 the area groups; 999 raid (its monster is
# replaced by the raid boss); 1000 clan and union azit; 1001..1007 the weekday
# dungeons (Sunday first); 1009 random raid and union raid; 1010 the tutorial.
# Every group ends with one boss line (a monster with a boss skill).
# ---------------------------------------------------------------------------
DAY_GROUPS = [([100, 106, 119], 163), ([109, 118, 122], 164), ([115, 110, 126], 165), ([113, 114, 101], 166),
              ([103, 104, 125], 167), ([116, 120, 124], 179), ([121, 117, 126], 180)]
TUTORIAL_GROUP = 1010
TUTORIAL_BOSS = 181


def area_group_lines(a):
    mons, boss = THEMES[a % 14]
    diff = a // 14
    waves = []
    for w in range(2 + min(diff, 2)):
        size = 2 + (w + diff) % 3
        waves.append([mons[(w + k) % len(mons)] for k in range(size)])
    waves.append([boss])
    return waves


def make_mgt():
    groups = []
    for a in range(AREAS):
        rko, ren, rja = REGIONS[a % 14]
        groups.append((a, "%s%s" % (ren, DIFFICULTIES[a // 14][1]), area_group_lines(a)))
    groups.append((999, "Raid", [[155]]))
    groups.append((1000, "Azit", [[161]]))
    days = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
    for d, (mons, boss) in enumerate(DAY_GROUPS):
        groups.append((1001 + d, "Day dungeon " + days[d], [mons, mons[::-1] + [mons[0]], [boss]]))
    groups.append((1009, "Random raid", [[162]]))
    groups.append((TUTORIAL_GROUP, "Tutorial", [[100, 100, 101], [TUTORIAL_BOSS]]))
    rows = []
    for idx, name, lines in groups:
        assert 1 <= len(lines) <= 5
        cells = [ilist(line) for line in lines] + [""] * (5 - len(lines))
        rows.append([idx, name] + cells)
    write_table("MGT", ["m_iIndex", "m_Name", "m_MonsterLines_0", "m_MonsterLines_1", "m_MonsterLines_2",
                        "m_MonsterLines_3", "m_MonsterLines_4"], rows)


# ---------------------------------------------------------------------------
# Talk speakers (TKT) and talk scripts.
# ---------------------------------------------------------------------------
SPEAKERS = [("face_princess_0", "아리아 공주", "Princess Aria", "アリア姫"),
            ("face_7", "랜슬롯", "Lancelot", "ランスロット"),
            ("face_8", "셀레스트", "Celeste", "セレスト"),
            ("face_23", "오리온", "Orion", "オリオン"),
            ("face_20", "알라릭", "Alaric", "アラリック"),
            ("face_demon_king", "마왕", "Demon King", "魔王"),
            ("face_narrator", "이야기꾼", "Narrator", "語り手"),
            ("face_chief", "촌장", "Village Chief", "村長"),
            ("face_merchant", "상인", "Merchant", "商人")]
ARIA, LANCELOT, CELESTE, ORION, ALARIC, DEMON_KING, NARRATOR, CHIEF, MERCHANT = range(9)


def make_tkt():
    rows = [[i, face] + L(ko, en, ja) for i, (face, ko, en, ja) in enumerate(SPEAKERS)]
    write_table("TKT", ["m_Index", "ImageFileName"] + lang_cols("CharName"), rows)


def script(*steps):
    """A talk script in the four language cells.  A step is a speaker index
    (an int: a "charindex" line) or a (ko, en, ja) speech."""
    cells = []
    for lang in (0, 1, 2, 1):
        lines = []
        for step in steps:
            if isinstance(step, int):
                lines.append("charindex=%d" % step)
            else:
                lines.append("speech=%s" % step[lang])
        cells.append("\n".join(lines))
    return cells


NO_TALK = ["", "", "", ""]

INTRO_TALK = script(
    NARRATOR,
    ("옛날, 빛의 왕국 루멘은 평화로웠습니다.", "Long ago, the kingdom of Lumen lived in peace.", "昔、光の王国ルーメンは平和でした。"),
    ("어느 밤, 심연에서 마왕이 깨어났습니다.", "One night, the Demon King woke in the abyss.", "ある夜、深淵で魔王が目覚めました。"),
    DEMON_KING,
    ("루멘의 빛은 영원히 꺼질 것이다!", "The light of Lumen will fade forever!", "ルーメンの光は永遠に消えるのだ！"),
    ARIA,
    ("영웅님, 부디 힘을 빌려주세요!", "Hero, please lend us your strength!", "勇者様、どうか力を貸してください！"),
    ("먼저 당신의 이름을 알려주세요.", "First, tell me your name.", "まず、あなたの名前を教えてください。"))

TUTORIAL_INTRO = script(
    ARIA,
    ("마왕의 그림자가 성 앞까지 왔어요!", "The Demon King's shadow is at the gate!", "魔王の影が城の前まで来ました！"),
    LANCELOT,
    ("공주님, 뒤로 물러나 계십시오.", "Princess, please stay behind us.", "姫、後ろにお下がりください。"),
    ARIA,
    ("MP가 차면 스킬 카드를 눌러 보세요.", "When MP is full, tap a skill card.", "MPがたまったらスキルカードを押してください。"))

TUTORIAL_END = script(
    CELESTE,
    ("너무 강해요... 이대로는 버틸 수 없어요.", "It is too strong. We cannot hold it.", "強すぎます…このままでは持ちません。"),
    ARIA,
    ("성 아래 마을로 물러나서 힘을 길러요!", "Let us fall back to the town and grow stronger!", "城下町に退いて力を蓄えましょう！"))

FIRST_LOBBY_TALK = script(
    ARIA,
    ("성 아래 마을에 오신 것을 환영해요.", "Welcome to the castle town.", "城下町へようこそ。"),
    ("여관에서 영웅을 모아 파티를 만드세요.", "Gather heroes at the inn to form a party.", "宿屋で英雄を集めてパーティを作りましょう。"),
    CHIEF,
    ("월드맵으로 나가 어둠을 몰아내 주시오!", "Go out to the world map and drive back the dark!", "ワールドマップへ出て闇を払ってくだされ！"))

# Tutorial talks, stage row 10002 + kind.
TUTORIAL_TALKS = [
    (ARIA, ("여기서 스테이지로 출발해요.", "Set out for the stages from here.", "ここからステージへ出発します。"),
     ("티켓이 있어야 입장할 수 있어요.", "You need tickets to enter.", "入場にはチケットが必要です。")),
    (CHIEF, ("여관에서는 파티를 꾸릴 수 있소.", "At the inn you can set your party.", "宿屋ではパーティを組めるぞ。"),
     ("덱을 세 개까지 저장할 수 있소.", "You can save up to three decks.", "デッキを三つまで保存できる。")),
    (CELESTE, ("다른 영웅을 먹여 레벨을 올려요.", "Feed other heroes to level up.", "他の英雄を与えてレベルを上げます。"),
     ("최대 레벨이 되면 승급할 수 있어요.", "At max level you can upgrade.", "最大レベルで昇級できます。")),
    (LANCELOT, ("장비는 같은 직업 모두에게 힘을 줍니다.", "Equipment helps every hero of its class.", "装備は同じ職業すべてに力を与えます。"),
     ("재료와 골드로 만들고 강화하십시오.", "Make and upgrade it with materials and gold.", "素材とゴールドで作って強化しましょう。")),
    (ARIA, ("모은 영웅은 도감에 기록돼요.", "The heroes you gather go into the album.", "集めた英雄は図鑑に記録されます。"),
     ("도감을 채워 보세요.", "Try to fill the album.", "図鑑を埋めてみましょう。")),
    (MERCHANT, ("어서 오세요, 상점입니다.", "Welcome to my shop.", "いらっしゃい、お店です。"),
     ("골드와 티켓, 물약을 팔아요.", "I sell gold, tickets and potions.", "ゴールドとチケット、ポーションを売っています。")),
    (LANCELOT, ("길드에 들면 동료와 함께 싸웁니다.", "In a clan you fight with friends.", "クランに入れば仲間と戦えます。"),
     ("길드 아지트 점령전도 있습니다.", "Clans also fight over azits.", "クランのアジト争奪戦もあります。")),
    (MERCHANT, ("비밀상자의 번호를 맞혀 보세요.", "Guess the number of the password chest.", "秘密の箱の番号を当ててみて。"),
     ("맞히면 루비를 드려요.", "Guess right and win rubies.", "当たればルビーを差し上げます。")),
    (ARIA, ("월드맵에서 지역을 고르세요.", "Choose an area on the world map.", "ワールドマップで地域を選びます。"),
     ("광산에서 재료도 모을 수 있어요.", "Mines there give you materials.", "鉱山では素材も集められます。")),
    (ARIA, ("지역마다 열 개의 스테이지가 있어요.", "Every area has ten stages.", "地域ごとに十のステージがあります。"),
     ("모두 깨면 보상을 받아요.", "Clear them all for a reward.", "全部クリアすると報酬があります。")),
    (ORION, ("로그브릿지에서는 다른 유저와 겨뤄.", "On the logbridge you face other players.", "ログブリッジでは他のユーザーと競う。"),
     ("공격 횟수는 하루에 정해져 있어.", "Your attacks per day are limited.", "一日の攻撃回数は決まっている。")),
    (ALARIC, ("공대에서는 친구와 거대한 보스를 칩니다.", "In raids you fight giant bosses with friends.", "レイドでは仲間と巨大なボスを倒します。"),
     ("친구를 세 명까지 데려갈 수 있습니다.", "You can bring up to three friends.", "仲間を三人まで連れて行けます。")),
    (ORION, ("PvP에서는 다른 유저의 파티와 싸워.", "In PvP you fight other players' parties.", "PvPでは他のユーザーのパーティと戦う。"),
     ("이기면 순위가 올라가.", "Win to climb the ranking.", "勝てば順位が上がる。")),
    (LANCELOT, ("아지트를 점령하면 길드가 보너스를 얻습니다.", "A clan that holds an azit gets bonuses.", "アジトを占領するとクランにボーナスが入ります。"),
     ("마스터가 먼저 등록해야 합니다.", "The master must register first.", "まずマスターが登録する必要があります。")),
]

STAGE_TALKS = {
    0: (script(ARIA, ("첫 번째 전투예요. 힘내세요!", "This is your first battle. Good luck!", "初めての戦いです。頑張って！")), NO_TALK),
    9: (script(LANCELOT, ("킹 슬라임이 길을 막고 있습니다.", "The King Slime blocks the road.", "キングスライムが道を塞いでいます。")),
        script(ARIA, ("초록 들판을 되찾았어요!", "The Green Meadow is ours again!", "緑の草原を取り戻しました！"),
               ("다음은 속삭이는 숲이에요.", "Next is the Whisper Wood.", "次はささやきの森です。"))),
    10: (script(ORION, ("숲에서는 늑대를 조심해.", "Watch out for wolves in the wood.", "森ではオオカミに気をつけて。")), NO_TALK),
    19: (NO_TALK, script(CELESTE, ("숲이 다시 조용해졌어요.", "The wood is quiet again.", "森がまた静かになりました。"),
                         ("모두 수고했어요.", "Well done, everyone.", "皆さん、お疲れさまでした。"))),
}


# ---------------------------------------------------------------------------
# Quests (QST): collect a material that drops on a stage.
# ---------------------------------------------------------------------------
QUESTS = [  # (open floor, drop floor, material, count, rubies)
    (0, 3, 67, 5, 10), (5, 12, 68, 5, 10), (10, 25, 69, 8, 15), (20, 38, 70, 8, 15),
    (30, 47, 71, 10, 20), (40, 56, 72, 10, 20), (50, 64, 73, 12, 25), (60, 77, 74, 12, 25),
    (70, 85, 75, 15, 30), (80, 96, 76, 15, 30), (90, 103, 77, 20, 40), (100, 118, 78, 20, 50),
]
QUEST_DROPS = {drop: mat for (_, drop, mat, _, _) in QUESTS}


def make_qst():
    rows = []
    for i, (open_floor, drop, mat, cnt, rubies) in enumerate(QUESTS):
        name = MATERIALS[mat][2]
        rows.append([i, open_floor, drop, mat, cnt, rubies]
                    + L("%s 모으기" % name[0], "Collect %s" % name[1], "%s集め" % name[2])
                    + L("%d-%d 스테이지에서 %s %d개를 모아 주세요." % (drop // 10 + 1, drop % 10 + 1, name[0], cnt),
                        "Collect %d %s on stage %d-%d." % (cnt, name[1], drop // 10 + 1, drop % 10 + 1),
                        "%d-%dステージで%sを%d個集めてください。" % (drop // 10 + 1, drop % 10 + 1, name[2], cnt)))
    write_table("QST", ["m_iIndex", "m_OpenMaxClearStageIndex", "m_MITDropStageIndex", "m_NeedMITIndex", "m_NeedMITCnt",
                        "m_RewardRubyCnt"] + lang_cols("m_QuestName") + lang_cols("m_QuestStory"), rows)


# ---------------------------------------------------------------------------
# Stages (SST): floors 0..699, the weekday dungeons 8000..8006, and the talk
# rows 9999 (intro), 10000 (tutorial stage), 10001 (first lobby), 10002..10015.
# Normal stages derive level, map and group from their area (-1 cells).
# ---------------------------------------------------------------------------
DAY_MATERIALS = [98, 99, 100, 101, 104, 104, 104]
MISC_DROPS = [57, 58, 59, 60, 62, 63, 64, 65, 66, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94,
              95, 96, 97, 102, 103, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118]
CUSTOM_MAP_STAGE = 139   # the last stage of the easy areas is fought on map 12


def stage_row(floor, drops, level, use_map, group, boss, custom_map, intro, end):
    return [floor, (floor * 7919 + 1234) % 10000] + drops + [level, use_map, group, boss, custom_map] + intro + end


def make_sst():
    rows = []
    for floor in range(AREAS * 10):
        a, s = floor // 10, floor % 10
        theme, diff = a % 14, a // 14
        d0 = 11 + 10 * min(diff, 3) + (theme * 3 + s) % 10
        d1 = QUEST_DROPS.get(floor, MISC_DROPS[(a * 10 + s) % len(MISC_DROPS)])
        d2 = 1 + min(9, diff * 2 + (1 if s >= 5 else 0))
        boss = -1
        if s == 9:
            boss = 141 + theme if diff < 4 else 222 + theme % 4
        intro, end = STAGE_TALKS.get(floor, (NO_TALK, NO_TALK))
        rows.append(stage_row(floor, [d0, d1, d2], -1, -1, -1, boss, 12 if floor == CUSTOM_MAP_STAGE else -1, intro, end))
    for d in range(7):
        rows.append(stage_row(8000 + d, [DAY_MATERIALS[d], 1 + d, 88], 20, 1 + d, 1001 + d, -1, -1, NO_TALK, NO_TALK))
    rows.append(stage_row(9999, [0, 0, 0], 1, 1, TUTORIAL_GROUP, -1, -1, INTRO_TALK, NO_TALK))
    rows.append(stage_row(10000, [11, 67, 1], 5, 1, TUTORIAL_GROUP, -1, -1, TUTORIAL_INTRO, TUTORIAL_END))
    rows.append(stage_row(10001, [0, 0, 0], 1, 1, TUTORIAL_GROUP, -1, -1, FIRST_LOBBY_TALK, NO_TALK))
    for t, (speaker, first, second) in enumerate(TUTORIAL_TALKS):
        rows.append(stage_row(10002 + t, [0, 0, 0], 1, 1, TUTORIAL_GROUP, -1, -1, script(speaker, first, second), NO_TALK))
    write_table("SST", ["m_Floor", "m_SecurityCode", "m_DropItemIndex_0", "m_DropItemIndex_1", "m_DropItemIndex_2",
                        "m_iMonsterLevel", "m_UseMapIndex", "m_iMGT_Index", "m_CustomBoss", "m_CustomMap"]
                + lang_cols("StageIntroTalk") + lang_cols("StageEndTalk"), rows)


# ---------------------------------------------------------------------------
# Mines (MIE): 15 mines, index = position, opened by the last stage of areas.
# ---------------------------------------------------------------------------
MINE_MATERIALS = [109, 110, 62, 111, 112, 63, 113, 114, 64, 115, 116, 65, 117, 66, 118]


def make_mie():
    rows = []
    for i, mat in enumerate(MINE_MATERIALS):
        rows.append([i, 9 + 10 * i, 10 + 10 * i, mat, "%s mine" % MATERIALS[mat][2][1]])
    write_table("MIE", ["m_Index", "m_iOpenStageIndex", "m_iDefaultLevel", "m_iMITIndex", "m_MineName"], rows)


# ---------------------------------------------------------------------------
# Summon stones (SUT): index 0..4; a stage of monster level L drops grade
# min(L / 10, 4).
# ---------------------------------------------------------------------------
STONES = [("청동", "Bronze", "ブロンズ", 600), ("은", "Silver", "シルバー", 1800), ("금", "Gold", "ゴールド", 3600),
          ("백금", "Platinum", "プラチナ", 7200), ("다이아", "Diamond", "ダイヤ", 14400)]


def make_sut():
    rows = []
    for i, (ko, en, ja, secs) in enumerate(STONES):
        rows.append([i] + L("%s 소환석" % ko, "%s Summon Stone" % en, "%s召喚石" % ja)
                    + L("%d성 이하의 영웅을 소환한다" % (i + 3), "Summons a hero of up to %d stars" % (i + 3),
                        "%d星以下の英雄を召喚する" % (i + 3)) + [secs])
    write_table("SUT", ["m_iIndex"] + lang_cols("m_Name") + lang_cols("m_Exp") + ["m_SummonTimeSecond"], rows)


# ---------------------------------------------------------------------------
# Crafting (MIX).  Order: crafting-room products, the princess dresses (base
# row 80 first), then the equipment of each class and slot, step 0 (base row,
# offset 1) to step 9 (rebirth row, offset 2).  Dress rows: 80 the default
# costume, 98 the tutorial costume, 331 the tutorial dress.
# Buff cells are raw values; the loader scales them by buff index.
# ---------------------------------------------------------------------------
DRESSES = [  # (index, princess row, princess skills, mp bonus, atk, hp, grade, ko, en, ja)
    (80, 60, [3, -1, -1, -1], 10, 100, 1000, 1, "평상복", "Day Dress", "普段着"),
    (81, 61, [0, 3, -1, -1], 15, 200, 2000, 2, "봄꽃 드레스", "Spring Dress", "春の花のドレス"),
    (82, 62, [0, 4, -1, -1], 20, 350, 3500, 3, "바다 드레스", "Sea Dress", "海のドレス"),
    (98, 63, [0, 1, 4, -1], 25, 500, 5000, 4, "기사단 드레스", "Guard Dress", "騎士団のドレス"),
    (99, 64, [5, 1, 8, -1], 30, 700, 7000, 5, "별빛 드레스", "Starlight Dress", "星明かりのドレス"),
    (331, 65, [5, 6, 7, 8], 40, 1000, 10000, 6, "여왕의 드레스", "Queen's Dress", "女王のドレス"),
]
EQUIP_NAMES = {
    KNIGHT: [("마나 문장", "Mana Crest", "マナの紋章"), ("흡혈검", "Vampire Blade", "吸血剣"),
             ("수호 갑옷", "Guardian Plate", "守護の鎧"), ("기사의 검", "Knight Sword", "騎士の剣")],
    ARCHER: [("매의 눈 활", "Eagle Eye Bow", "鷹の目の弓"), ("바람 화살통", "Wind Quiver", "風の矢筒"),
             ("신속의 장갑", "Swift Gloves", "迅速の手袋"), ("장궁", "Longbow", "ロングボウ")],
    MAGICIAN: [("비전 구슬", "Arcane Orb", "アルカナオーブ"), ("신속의 반지", "Quick Ring", "迅速の指輪"),
               ("현자의 로브", "Sage Robe", "賢者のローブ"), ("화염 지팡이", "Fire Staff", "炎の杖")],
    HEALER: [("기도 묵주", "Prayer Beads", "祈りの数珠"), ("성스러운 철퇴", "Holy Mace", "聖なるメイス"),
             ("빛의 신발", "Light Sandals", "光のサンダル"), ("성녀의 관", "Saint Tiara", "聖女のティアラ")],
}


def equip_index(cls, slot, step):
    return 100 + cls * 40 + slot * 10 + step


def mix_row(idx, rtype, arr, needs, counts, gold, pos, offset, step, pst, buffs, grade, atk, hp, name, icon, explain):
    return ([idx, rtype, arr, ilist(needs), ilist(counts), gold, pos, offset, step, ilist(pst),
             "^".join("%d,%s" % (b, v) for b, v in buffs), step, grade, atk, hp] + name + [icon] + explain)


def make_mix():
    rows = []
    # Crafting room: summon stones (type 2), medals (1), MP potions (3), rune pieces (6).
    for k, (ko, en, ja, _) in enumerate(STONES):
        rows.append(mix_row(k, 2, k, [11 + k * 4, 21 + k * 4, 61], [5 + 5 * k, 3 + 3 * k, 1 + k], 1000 * (k + 1) ** 2,
                            0, 0, 0, [], [], k + 1, 0, 0,
                            L("%s 소환석" % ko, "%s Summon Stone" % en, "%s召喚石" % ja), "item_stone_%d" % k,
                            L("재료로 소환석을 만든다", "Makes a summon stone", "素材から召喚石を作る")))
    rows.append(mix_row(5, 1, 0, [57, 58], [3, 3], 500, 0, 0, 0, [], [], 1, 0, 0,
                        L("메달 꾸러미", "Medal Bundle", "メダルの束"), "item_medal",
                        L("재료로 메달을 만든다", "Makes medals", "素材からメダルを作る")))
    rows.append(mix_row(6, 1, 0, [83, 84, 89], [2, 2, 1], 5000, 0, 0, 0, [], [], 3, 0, 0,
                        L("메달 상자", "Medal Box", "メダルの箱"), "item_medal_box",
                        L("재료로 메달을 많이 만든다", "Makes many medals", "素材からメダルをたくさん作る")))
    rows.append(mix_row(7, 3, 0, [14, 57], [3, 2], 300, 0, 0, 0, [], [], 1, 0, 0,
                        L("MP 물약", "MP Potion", "MPポーション"), "item_mp_potion",
                        L("전투에서 MP를 채운다", "Restores MP in battle", "戦闘でMPを回復する")))
    rows.append(mix_row(8, 3, 0, [24, 90], [3, 1], 2000, 0, 0, 0, [], [], 3, 0, 0,
                        L("고급 MP 물약", "Fine MP Potion", "上質なMPポーション"), "item_mp_potion2",
                        L("전투에서 MP를 많이 채운다", "Restores much MP in battle", "戦闘でMPを多く回復する")))
    rows.append(mix_row(9, 6, 108, [61, 82], [2, 1], 3000, 0, 0, 0, [], [], 3, 0, 0,
                        L("룬 조각", "Rune Piece", "ルーンのかけら"), "item_rune_piece",
                        L("크립토나이트로 룬 조각을 만든다", "Makes rune pieces from kryptonite", "クリプトナイトからルーンのかけらを作る")))
    # Princess dresses, position 40, steps 0..5.
    for step, (idx, princess, skills, mp, atk, hp, grade, ko, en, ja) in enumerate(DRESSES):
        needs = [11 + step * 5, 88 + step, 94 + step % 4][: 2 + (1 if step else 0)]
        rows.append(mix_row(idx, 5, princess, needs, [5 * (step + 1)] * len(needs), 10000 * (step + 1) ** 2,
                            40, 1 if step == 0 else 0, step, skills, [(0, mp), (33, 2 + step)], grade, atk, hp,
                            L(ko, en, ja), "princess_dress_%d" % step,
                            L("아리아 공주의 %s" % ko, "Princess Aria's %s" % en, "アリア姫の%s" % ja)))
    # Class equipment.
    for cls in (KNIGHT, ARCHER, MAGICIAN, HEALER):
        for slot in range(4):
            ko, en, ja = EQUIP_NAMES[cls][slot]
            buff = ARMOR_BUFF[cls][slot]
            for step in range(10):
                suffix = " +%d" % step if step else ""
                base = 11 + (cls * 4 + slot + step) % 10 + 10 * min(3, step // 3)
                needs = [base, MISC_DROPS[(cls * 13 + slot * 5 + step) % len(MISC_DROPS)]]
                if step >= 5:
                    needs.append(1 + (step - 5) * 2)
                counts = [3 + step] * 2 + ([step - 3] if step >= 5 else [])
                rows.append(mix_row(equip_index(cls, slot, step), 4, 0, needs, counts, 1000 * (step + 1) ** 2,
                                    cls * 10 + slot, 1 if step == 0 else (2 if step == 9 else 0), step, [],
                                    [(buff, 10 * (step + 1))], min(step + 1, 10), 20 * (step + 1) if slot == 3 else 0,
                                    100 * (step + 1) if slot == 2 else 0,
                                    L(ko + suffix, en + suffix, ja + suffix), "equip_%d_%d" % (cls, slot),
                                    L("%s 직업 장비" % CLASS_WORD[cls][0], "Equipment for the %s class" % CLASS_WORD[cls][1],
                                      "%sの職業装備" % CLASS_WORD[cls][2])))
    write_table("MIX", ["m_iIndex", "m_iResultType", "m_iResultTypeArryIndex", "m_NeedItemsIndex", "m_NeedItemsCnt",
                        "m_NeedGold", "m_Armor_Pos", "m_Armor_Pos_Offset", "m_ArrayIndex", "m_PrincessSkillList",
                        "m_BuffInfo", "m_Step", "m_Grade", "m_ATK", "m_HP"] + lang_cols("m_ItemName")
                + ["m_ItemImageFileName"] + lang_cols("m_ItemExplain"), rows)


# ---------------------------------------------------------------------------
# Runes (RNT): one grade-1 rune of every effect kind 0..21, then grade-2 (cell
# value 4) and grade-3 (cell value 10) runes of the main kinds.  Kind 20 (hit
# back) is not in use.  Explanations: {0} = the effect value.
# ---------------------------------------------------------------------------
RUNE_KINDS = [
    ("마나", "Mana", "マナ", "최대 MP +{0}", "Max MP +{0}", "最大MP+{0}", 10),
    ("시간", "Time", "時間", "스킬 대기시간 -{0}%", "Skill cooldown -{0}%", "スキル待ち時間-{0}%", 5),
    ("분노", "Fury", "怒り", "치명타 확률 +{0}%", "Critical chance +{0}%", "クリティカル率+{0}%", 3),
    ("황금", "Gold", "黄金", "골드 획득 +{0}%", "Gold gain +{0}%", "ゴールド獲得+{0}%", 10),
    ("행운", "Luck", "幸運", "아이템 획득 +{0}%", "Item drops +{0}%", "アイテム獲得+{0}%", 10),
    ("지혜", "Wisdom", "知恵", "경험치 획득 +{0}%", "EXP gain +{0}%", "経験値獲得+{0}%", 10),
    ("힘", "Might", "力", "공격력 +{0}", "Attack +{0}", "攻撃力+{0}", 50),
    ("불사", "Undying", "不死", "{0}% 확률로 부활", "{0}% chance to revive", "{0}%の確率で復活", 5),
    ("생명", "Life", "生命", "체력 +{0}", "HP +{0}", "体力+{0}", 300),
    ("파괴", "Ruin", "破壊", "치명타 피해 +{0}%", "Critical damage +{0}%", "クリティカルダメージ+{0}%", 10),
    ("샘", "Spring", "泉", "MP 회복 +{0}", "MP recovery +{0}", "MP回復+{0}", 2),
    ("신속", "Haste", "迅速", "공격 속도 +{0}%", "Attack speed +{0}%", "攻撃速度+{0}%", 5),
    ("방벽", "Bulwark", "防壁", "치명타 방어 {0}회", "Blocks {0} critical hits", "クリティカル防御{0}回", 1),
    ("족쇄", "Shackle", "足かせ", "보스 공격 속도 -{0}%", "Boss attack speed -{0}%", "ボスの攻撃速度-{0}%", 5),
    ("갈증", "Thirst", "渇き", "적의 MP {0} 흡수", "Steals {0} enemy MP", "敵のMPを{0}吸収", 2),
    ("흡혈", "Vampire", "吸血", "생명력 흡수 +{0}%", "Life steal +{0}%", "生命吸収+{0}%", 3),
    ("폭발", "Blast", "爆発", "스킬 공격력 +{0}%", "Skill damage +{0}%", "スキル攻撃力+{0}%", 10),
    ("연타", "Combo", "連打", "스킬 타격 +{0}회", "Skill hits +{0}", "スキルの打撃+{0}回", 1),
    ("수호", "Guard", "守護", "받는 피해 -{0}%", "Damage taken -{0}%", "受けるダメージ-{0}%", 5),
    ("회피", "Evasion", "回避", "{0}% 확률로 피해 무시", "{0}% chance to ignore damage", "{0}%の確率でダメージ無効", 3),
    ("충격", "Impact", "衝撃", "밀쳐내기 +{0}", "Knock-back +{0}", "ノックバック+{0}", 1),
    ("절약", "Thrift", "節約", "스킬 MP -{0}", "Skill MP cost -{0}", "スキルMP-{0}", 5),
]
RUNE_UPGRADES = [(4, [2, 6, 8, 15, 16, 21]), (10, [2, 6, 8, 9, 16])]


def make_rnt():
    rows = []
    entries = [(1, k) for k in range(len(RUNE_KINDS))]
    for grade_cell, kinds in RUNE_UPGRADES:
        entries += [(grade_cell, k) for k in kinds]
    for i, (grade_cell, kind) in enumerate(entries):
        ko, en, ja, eko, een, eja, value = RUNE_KINDS[kind]
        factor = {1: 1, 4: 2, 10: 3}[grade_cell]
        prefix = {1: ("", "", ""), 4: ("상급 ", "Greater ", "上級"), 10: ("전설 ", "Legendary ", "伝説の")}[grade_cell]
        rows.append([i, grade_cell, 0 if kind == 20 else 1, 0, kind, value * factor]
                    + L("%s%s의 룬" % (prefix[0], ko), "%sRune of %s" % (prefix[1], en), "%s%sのルーン" % (prefix[2], ja))
                    + L(eko, een, eja))
    write_table("RNT", ["m_iIndex", "RuneGrade", "isUse", "OtherCharOverlap", "RuneEffects", "RuneEffectsValue"]
                + lang_cols("m_Name") + lang_cols("m_Explain"), rows)


# ---------------------------------------------------------------------------
# Shop (SHT).  Category 0 items, 2 gold.  Price type 1 gold, 2 rubies.
# ---------------------------------------------------------------------------
def make_sht():
    goods = [  # (category, ko, en, ja, price type, price, get type, get value, code, image, unlock floor)
        (2, "골드 주머니", "Gold Pouch", "ゴールドの袋", 2, 50, 1, 10000, "gold_10000", "ui_shop_coin1", 0),
        (2, "골드 자루", "Gold Sack", "ゴールドの大袋", 2, 200, 1, 50000, "gold_50000", "ui_shop_coin2", 0),
        (2, "골드 상자", "Gold Chest", "ゴールドの箱", 2, 500, 1, 150000, "gold_150000", "ui_shop_coin3", 9),
        (2, "골드 금고", "Gold Vault", "ゴールドの金庫", 2, 1000, 1, 350000, "gold_350000", "ui_shop_coin4", 29),
        (0, "티켓 5장", "5 Tickets", "チケット5枚", 2, 30, 3, 5, "ticket_5", "ui_shop_ticket1", 0),
        (0, "티켓 30장", "30 Tickets", "チケット30枚", 2, 150, 3, 30, "ticket_30", "ui_shop_ticket2", 9),
    ]
    for k, (ko, en, ja, _) in enumerate(STONES):
        goods.append((0, "%s 소환석" % ko, "%s Summon Stone" % en, "%s召喚石" % ja, 1, 5000 * 4 ** k, 4 + k, 1,
                      "summonstone_%d" % k, "ui_shop_stone%d" % k, [0, 9, 19, 49, 99][k]))
    for k in range(3):
        mat = MATERIALS[88 + k][2]
        goods.append((0, "%s 상자" % mat[0], "%s Box" % mat[1], "%sの箱" % mat[2], 2, 100 * (k + 1), 9 + k, 10,
                      "mitbox_%d" % k, "ui_shop_box%d" % k, 19 * k))
    for k in (0, 1, 8, 9):
        mat_index = BUFF_ITEM_ORDER[k]
        mat = MATERIALS[mat_index][2]
        goods.append((0, mat[0], mat[1], mat[2], 2, 80, 20 + k, 1, "potion_%d" % mat_index, "ui_shop_potion%d" % k, 0))
    rows = []
    for i, (cat, ko, en, ja, ptype, price, gtype, gval, code, image, unlock) in enumerate(goods):
        rows.append([i, cat] + L(ko, en, ja) + [ptype, price, gtype, gval, code, image, unlock])
    write_table("SHT", ["index", "Category"] + lang_cols("itemname") + ["needpricetype", "needprice", "gettype", "getvalue",
                                                                        "googlecode", "ShopImageName", "m_UnlockStageIndex"], rows)


# ---------------------------------------------------------------------------
# Conquest sites (AZT 7, UAZ 25, URT 7, RRD 25 rows; icons pair with rows by
# position) and raid bosses (RBT).
# ---------------------------------------------------------------------------
def site_rows(count, first_level, step, names):
    rows = []
    for i in range(count):
        ko, en, ja = names[i % len(names)]
        num = "" if count <= len(names) else " %d" % (i // len(names) + 1)
        rows.append([i, first_level + step * i, 5 + i % 5, 5 + (i * 2) % 10, 5 + (i * 3) % 10]
                    + L(ko + num, en + num, ja + num))
    return rows


SITE_NAMES = [("북쪽 요새", "North Fort", "北の砦"), ("강변 망루", "River Tower", "川辺の見張り台"),
              ("숲속 성채", "Forest Keep", "森の城砦"), ("사막 기지", "Desert Camp", "砂漠の基地"),
              ("얼음 성", "Ice Castle", "氷の城"), ("화산 요새", "Volcano Fort", "火山の砦"),
              ("하늘 성", "Sky Castle", "天空の城")]
RAID_AREAS = [("폐허", "Ruins", "廃墟"), ("협곡", "Canyon", "峡谷"), ("동굴", "Cave", "洞窟"),
              ("신전", "Temple", "神殿"), ("묘지", "Graveyard", "墓地")]
SITE_HEADER_NAME = lang_cols("m_Name")


def make_sites():
    header = ["m_Index", "m_MonsterLevel", "m_MITDropBonus", "m_GoldDropBonus", "m_ExpBonus"] + SITE_HEADER_NAME
    write_table("AZT", header, site_rows(7, 50, 10, SITE_NAMES))
    write_table("UAZ", header, site_rows(25, 80, 5, SITE_NAMES))
    write_table("URT", header, site_rows(7, 120, 15, SITE_NAMES))
    write_table("RRD", header, site_rows(25, 40, 6, RAID_AREAS))


RAID_BOSSES = [(155, 30, 50), (156, 60, 80), (157, 90, 120), (158, 120, 160), (159, 150, 220), (160, 180, 300)]


def make_rbt():
    rows = []
    for i, (boss, level, jewels) in enumerate(RAID_BOSSES):
        _, ko, en, ja, _ = MONSTERS[boss]
        rows.append([i, level, jewels, 999, boss, "raid_boss_%d" % i] + L(ko, en, ja))
    write_table("RBT", ["m_Index", "m_BossLevel", "m_RewardJewel", "m_MapIndex", "m_BossCHTIndex",
                        "m_BossImageFileName"] + lang_cols("m_BossName"), rows)


# ---------------------------------------------------------------------------
# Story chapters (SQT): one per easy area, completed by its last stage; four
# reward counts (gold, rubies, tickets, summon stones) in label order.
# ---------------------------------------------------------------------------
def make_sqt():
    rows = []
    for i in range(14):
        ko, en, ja = REGIONS[i]
        rows.append([i, 9 + 10 * i, ilist([5000 * (i + 1), 20 + 10 * i, 5, 1 + i // 5])]
                    + L(ko, en, ja)
                    + L("%s에서 어둠을 몰아내자." % ko, "Drive the darkness out of the %s." % en, "%sから闇を払おう。" % ja))
    write_table("SQT", ["m_Index", "m_NeedClearStageIndex", "m_Rewards"] + lang_cols("m_Title")
                + lang_cols("m_SimpleStory"), rows)


# ---------------------------------------------------------------------------
# Achievements (ACV): ids 0..25 (id 16 has no raiser but keeps its place).
# ---------------------------------------------------------------------------
ACHIEVEMENTS = [
    (10, 1000, "스테이지 도전", "Stage challenger", "ステージ挑戦"), (10, 1500, "스테이지 승리", "Stage winner", "ステージ勝利"),
    (10, 500, "다시 일어서기", "Rise again", "再び立ち上がる"), (100, 1000, "몬스터 사냥꾼", "Monster hunter", "魔物狩り"),
    (10, 2000, "보스 사냥꾼", "Boss hunter", "ボス狩り"), (50, 1000, "스킬 달인", "Skill master", "スキルの達人"),
    (10, 1000, "로그브릿지 도전", "Logbridge challenger", "ログブリッジ挑戦"), (10, 1500, "로그브릿지 승리", "Logbridge winner", "ログブリッジ勝利"),
    (10, 500, "로그브릿지 패배", "Logbridge loser", "ログブリッジ敗北"), (50, 500, "희생", "Sacrifice", "犠牲"),
    (10, 1000, "PvP 도전", "PvP challenger", "PvP挑戦"), (10, 1500, "PvP 승리", "PvP winner", "PvP勝利"),
    (10, 500, "PvP 패배", "PvP loser", "PvP敗北"), (5, 1000, "PvP 보상", "PvP rewards", "PvP報酬"),
    (5, 1000, "공대 도전", "Raid challenger", "レイド挑戦"), (5, 2000, "공대 승리", "Raid winner", "レイド勝利"),
    (5, 1000, "숨겨진 업적", "Hidden deed", "隠された実績"), (5, 2000, "아지트 보상", "Azit rewards", "アジト報酬"),
    (5, 1000, "비밀상자 도전", "Chest challenger", "秘密の箱挑戦"), (5, 2000, "비밀상자 보상", "Chest rewards", "秘密の箱報酬"),
    (100, 1000, "재료 상인", "Material trader", "素材商人"), (10, 1500, "장인", "Craftsman", "職人"),
    (3, 3000, "재봉사", "Dressmaker", "仕立て屋"), (5, 1000, "티켓 채굴", "Ticket miner", "チケット採掘"),
    (20, 1000, "영웅 육성", "Hero trainer", "英雄育成"), (10, 1500, "영웅 강화", "Hero upgrader", "英雄強化"),
]


def make_acv():
    rows = [[i, need, gold] + L(ko, en, ja) for i, (need, gold, ko, en, ja) in enumerate(ACHIEVEMENTS)]
    write_table("ACV", ["index", "NeedCnts", "RewardGoldCnts"] + lang_cols("AchievementTitle"), rows)


# ---------------------------------------------------------------------------
# Daily attendance (DRT): a cycle of ten days, 0 gold and 1 rubies.
# ---------------------------------------------------------------------------
def make_drt():
    rows = [[d, d % 2, 5000 * (d + 1) if d % 2 == 0 else 10 * (d + 1)] for d in range(10)]
    write_table("DRT", ["m_Index", "RewardType", "RewardCnt"], rows)


# ---------------------------------------------------------------------------
# Numbered messages (ErrorList).  {0}, {1} are filled by the caller.
# ---------------------------------------------------------------------------
MESSAGES = {
    100: ("골드 {0}개를 구매했습니다.", "You bought {0} gold.", "{0}ゴールドを購入しました。"),
    101: ("게임을 종료하시겠습니까?", "Do you want to quit the game?", "ゲームを終了しますか？"),
    102: ("최대 레벨입니다. 먼저 승급해 주세요.", "Max level reached. Upgrade the hero first.", "最大レベルです。先に昇級してください。"),
    103: ("더 이상 승급할 수 없습니다.", "This hero cannot be upgraded further.", "これ以上昇級できません。"),
    104: ("최대 레벨이 되어야 승급할 수 있습니다.", "Reach max level to upgrade.", "最大レベルになると昇級できます。"),
    106: ("이 메시지를 보낸 유저를 차단하시겠습니까? {0}", "Block the sender of this message? {0}", "このメッセージの送信者をブロックしますか？ {0}"),
    107: ("{0}님을 길드에서 추방하시겠습니까?", "Remove {0} from the clan?", "{0}さんをクランから追放しますか？"),
    108: ("Lv.{0} {1} 스테이지를 클리어하면 열립니다.", "Opens after you clear stage {1} (Lv.{0}).", "Lv.{0} {1}ステージをクリアすると開きます。"),
    109: ("{0} 재배를 취소하시겠습니까?", "Stop growing {0}?", "{0}の栽培をやめますか？"),
    110: ("{0}님을 친구에서 삭제하시겠습니까?", "Remove {0} from your friends?", "{0}さんをフレンドから削除しますか？"),
    111: ("{0} 스테이지는 아직 열리지 않았습니다.", "Stage {0} is not open yet.", "{0}ステージはまだ開いていません。"),
    112: ("티켓 {0}장을 사용하여 {1} 스테이지에 입장하시겠습니까?", "Use {0} ticket(s) to enter stage {1}?", "チケット{0}枚で{1}ステージに入場しますか？"),
    113: ("이미 받은 보상입니다.", "You have already received this reward.", "すでに受け取った報酬です。"),
    115: ("이미 완료되었습니다.", "This has already been done.", "すでに完了しています。"),
    116: ("티켓 {0}장을 사용하여 {1}에게 도전하시겠습니까?", "Use {0} ticket(s) to challenge {1}?", "チケット{0}枚で{1}に挑戦しますか？"),
    117: ("아직 입장할 수 없는 스테이지입니다.", "This stage is still locked.", "まだ入場できないステージです。"),
    118: ("접속 정보가 만료되었습니다. 게임을 다시 시작해 주세요.", "Your session has expired. Please restart the game.", "接続情報の期限が切れました。ゲームを再起動してください。"),
    119: ("친구 목록이 가득 찼습니다.", "Your friend list is full.", "フレンドリストがいっぱいです。"),
    120: ("상대의 친구 목록이 가득 찼습니다.", "That player's friend list is full.", "相手のフレンドリストがいっぱいです。"),
    121: ("{0}님에게 친구 요청을 보냈습니다.", "Friend request sent to {0}.", "{0}さんにフレンド申請を送りました。"),
    122: ("{0}님과 친구가 되었습니다.", "You are now friends with {0}.", "{0}さんとフレンドになりました。"),
    123: ("루비가 부족합니다.", "Not enough rubies.", "ルビーが足りません。"),
    124: ("영웅 보관함이 가득 찼습니다.", "Your hero storage is full.", "英雄の保管枠がいっぱいです。"),
    125: ("골드가 부족합니다.", "Not enough gold.", "ゴールドが足りません。"),
    127: ("루비 {0}개로 여관을 확장하시겠습니까?", "Expand the inn for {0} rubies?", "ルビー{0}個で宿屋を拡張しますか？"),
    128: ("티켓이 부족합니다.", "Not enough tickets.", "チケットが足りません。"),
    129: ("사용할 수 없는 단어가 들어 있습니다.", "The text contains a forbidden word.", "使用できない言葉が含まれています。"),
    131: ("이미 사용 중인 닉네임입니다.", "That nickname is already taken.", "そのニックネームはすでに使われています。"),
    132: ("사용할 수 없는 닉네임입니다.", "That nickname is not allowed.", "そのニックネームは使用できません。"),
    133: ("올바르지 않은 코드입니다.", "The code is not valid.", "正しくないコードです。"),
    134: ("닉네임이 변경되었습니다.", "Your nickname has been changed.", "ニックネームを変更しました。"),
    135: ("더 이상 경험치를 올릴 수 없습니다.", "No more experience can be added.", "これ以上経験値を上げられません。"),
    136: ("높은 등급의 영웅이 포함되어 있습니다.", "A high-grade hero is included.", "高い等級の英雄が含まれています。"),
    137: ("이벤트 보상을 받았습니다.", "You received the event reward.", "イベント報酬を受け取りました。"),
    138: ("더 이상 여관을 확장할 수 없습니다.", "The inn cannot be expanded further.", "これ以上宿屋を拡張できません。"),
    139: ("비밀상자가 없습니다.", "You have no password chest.", "秘密の箱がありません。"),
    141: ("입장할 수 없는 지역입니다.", "This area cannot be entered.", "入場できない地域です。"),
    142: ("재료 보관함이 가득 찼습니다.", "Your material storage is full.", "素材の保管枠がいっぱいです。"),
    143: ("소환석이 없습니다.", "You have no summon stone of this kind.", "この召喚石を持っていません。"),
    144: ("채굴 보상을 받았습니다.", "You collected the mining reward.", "採掘報酬を受け取りました。"),
    145: ("요청을 처리하지 못했습니다.", "The request could not be completed.", "リクエストを処理できませんでした。"),
    146: ("인사말이 변경되었습니다.", "Your greeting has been changed.", "あいさつを変更しました。"),
    147: ("지금은 인사말을 바꿀 수 없습니다.", "The greeting cannot be changed now.", "今はあいさつを変更できません。"),
    148: ("메일을 보냈습니다.", "The mail has been sent.", "メールを送りました。"),
    149: ("인원이 가득 찼습니다.", "No more members can join.", "人数がいっぱいです。"),
    150: ("이미 다른 곳에 가입되어 있습니다.", "Already a member elsewhere.", "すでに他に加入しています。"),
    151: ("가입을 승인했습니다.", "The request has been accepted.", "加入を承認しました。"),
    152: ("모든 가입 요청을 거절했습니다.", "All requests have been declined.", "すべての加入申請を拒否しました。"),
    153: ("이미 사용 중인 이름입니다.", "That name is already taken.", "その名前はすでに使われています。"),
    154: ("생성이 완료되었습니다.", "Created successfully.", "作成しました。"),
    155: ("추방되었습니다.", "The member has been removed.", "追放しました。"),
    156: ("마스터만 사용할 수 있습니다.", "Only the master can do this.", "マスターのみ使用できます。"),
    157: ("길드를 탈퇴하시겠습니까?", "Leave the clan?", "クランを脱退しますか？"),
    158: ("길드에서 추방되었습니다.", "You have been removed from the clan.", "クランから追放されました。"),
    159: ("정보를 찾을 수 없습니다.", "The information could not be found.", "情報が見つかりません。"),
    160: ("길드 마스터는 탈퇴할 수 없습니다.", "The clan master cannot leave.", "クランマスターは脱退できません。"),
    161: ("길드를 탈퇴했습니다.", "You left the clan.", "クランを脱退しました。"),
    162: ("오늘은 더 이상 기부할 수 없습니다.", "No more donations today.", "今日はこれ以上寄付できません。"),
    163: ("씨앗을 먼저 골라 주세요.", "Choose a seed first.", "先に種を選んでください。"),
    164: ("씨앗이 부족합니다.", "Not enough seeds.", "種が足りません。"),
    165: ("상자 게이지를 가득 채우면 보상을 받습니다.", "Fill the box gauge to get a reward.", "箱ゲージを満たすと報酬がもらえます。"),
    168: ("마스터만 등록할 수 있습니다.", "Only the master can register.", "マスターのみ登録できます。"),
    169: ("먼저 길드에 가입해 주세요.", "Join a clan first.", "先にクランに加入してください。"),
    170: ("지금은 전투 기간이 아닙니다.", "It is not the battle period.", "今は戦闘期間ではありません。"),
    171: ("다른 유저들이 함께 공격하고 있습니다.", "Other players are attacking too.", "他のユーザーも攻撃しています。"),
    172: ("등록되지 않은 지역입니다.", "You are not registered for this site.", "登録されていない地域です。"),
    173: ("이미 점령된 지역입니다.", "This site has already been taken.", "すでに占領された地域です。"),
    174: ("공격 횟수를 모두 사용했습니다.", "You have no attacks left.", "攻撃回数を使い切りました。"),
    175: ("지금은 등록 기간이 아닙니다.", "Registration is closed now.", "今は登録期間ではありません。"),
    176: ("이미 등록되어 있습니다.", "Already registered.", "すでに登録されています。"),
    180: ("드레스를 변경했습니다.", "The dress has been changed.", "ドレスを変更しました。"),
    181: ("입장하려면 티켓 {0}장이 필요합니다.", "You need {0} tickets to enter.", "入場にはチケット{0}枚が必要です。"),
    182: ("티켓 {0}장을 사용하여 무한던전에 입장하시겠습니까?", "Use {0} tickets to enter the endless dungeon?", "チケット{0}枚で無限ダンジョンに入場しますか？"),
    183: ("루비 {0}개로 공격 횟수를 초기화하시겠습니까?", "Reset your attacks for {0} rubies?", "ルビー{0}個で攻撃回数をリセットしますか？"),
    184: ("시간이 초과되었습니다.", "Time is up.", "時間切れです。"),
    185: ("남은 공격 횟수가 없습니다.", "No attacks left.", "残りの攻撃回数がありません。"),
    186: ("공격 횟수가 초기화되었습니다.", "Your attacks have been reset.", "攻撃回数をリセットしました。"),
    187: ("받은 친구 요청이 없습니다.", "There are no friend requests.", "フレンド申請はありません。"),
    188: ("아직 공격할 수 없습니다. 잠시 후 다시 시도해 주세요.", "You cannot attack yet. Please wait a little.", "まだ攻撃できません。しばらくお待ちください。"),
    189: ("대기 시간이 초기화되었습니다.", "The waiting time has been reset.", "待ち時間をリセットしました。"),
    190: ("비밀상자를 열지 못했습니다.", "You failed to open the chest.", "秘密の箱を開けられませんでした。"),
    191: ("비밀상자를 열었습니다! 루비 {0}개를 얻었습니다.", "The chest is open! You got {0} rubies.", "秘密の箱が開きました！ルビー{0}個を獲得しました。"),
    192: ("친구는 최대 3명까지 고를 수 있습니다.", "You can choose up to three friends.", "フレンドは最大3人まで選べます。"),
    193: ("광고를 끝까지 보셔야 보상을 받습니다.", "Watch the whole video to get the reward.", "動画を最後まで見ると報酬がもらえます。"),
    194: ("광고를 불러오지 못했습니다.", "The video could not be loaded.", "動画を読み込めませんでした。"),
    195: ("티켓을 더 이상 가질 수 없습니다.", "You cannot hold more tickets.", "これ以上チケットを持てません。"),
    197: ("티켓 {0}장을 구매했습니다.", "You bought {0} tickets.", "チケット{0}枚を購入しました。"),
    198: ("{1} {0}개를 얻었습니다.", "You got {0} x {1}.", "{1}を{0}個獲得しました。"),
    199: ("광고 보상을 받았습니다.", "You received the video reward.", "動画の報酬を受け取りました。"),
    200: ("오늘은 더 이상 보상을 받을 수 없습니다.", "No more video rewards today.", "今日はこれ以上報酬を受け取れません。"),
    201: ("챕터 보상을 받았습니다.", "You received the chapter reward.", "チャプター報酬を受け取りました。"),
    202: ("{0} 길드에 가입되었습니다.", "You joined the clan {0}.", "{0}クランに加入しました。"),
    205: ("룬 조각이 부족합니다.", "Not enough rune pieces.", "ルーンのかけらが足りません。"),
    206: ("룬을 장착할 빈 슬롯이 없습니다.", "There is no free rune slot.", "ルーンを装備する空きスロットがありません。"),
    207: ("등록되었습니다.", "Registration complete.", "登録しました。"),
    208: ("연맹 인원이 가득 찼습니다.", "The union is full.", "連盟の人数がいっぱいです。"),
    209: ("{0} 연맹에 가입 신청을 보냈습니다.", "Join request sent to the union {0}.", "{0}連盟に加入申請を送りました。"),
    510: ("메달", "Medals", "メダル"),
    515: ("크립토나이트", "Kryptonite", "クリプトナイト"),
}


def make_error_list():
    rows = [[n] + L(*MESSAGES[n]) for n in sorted(MESSAGES)]
    write_table("ErrorList", ["m_Index", "Text_KR", "Text_EN", "Text_JP", "Text_4"], rows)


def main():
    os.makedirs(OUT, exist_ok=True)
    make_sdt()
    make_skt()
    make_lvt()
    make_fat()
    make_lvb()
    make_error_list()
    make_cht()
    make_mit()
    make_mix()
    make_buf()
    make_wmt()
    make_sst()
    make_acv()
    make_sht()
    make_ctt()
    make_sut()
    make_mgt()
    make_pst()
    make_sites()
    make_rbt()
    make_sqt()
    make_tkt()
    make_drt()
    make_rnt()
    make_mat()
    make_mie()
    make_qst()


if __name__ == "__main__":
    main()
