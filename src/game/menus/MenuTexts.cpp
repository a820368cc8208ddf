/*
 * Defines the translations that the walkable menu puts into its texts. `MenuManager` takes the
 * signs, the tour's two lines and the event notice; `MenuUI` takes the story and battle texts. The
 * header with the `extern` declarations must be included here, because a `const` at namespace
 * level would otherwise be local to this file. Languages are named in the order in which
 * `Translated` declares them, as designated initializers require.
 */
#include "menus/MenuTexts.h"

namespace tessaroon::menuTexts {

// The first string must match the name or tag of an object in the scene: "hp" and "Chest" are
// keys, not words to show. A new row needs the count raised both here and in the header.
const std::array<Sign, 8> signs{{
    {"book", {.es = "Aventura", .pt = "Aventura", .ko = "모험"}},
    {"swords", {.es = "Batalla multijugador", .pt = "Batalha multiplayer", .ko = "멀티 배틀"}},
    {"hp", {.es = "Inventario", .pt = "Inventário", .ko = "인벤토리"}},
    {"Chest", {.es = "Recompensa diaria", .pt = "Recompensa diária", .ko = "일일 보상"}},
    {"gg",
     {.es = "Mini juegos (Proximamente)",
      .pt = "Mini jogos (brevemente)",
      .ko = "미니 게임 (예정)"}},
    {"ingots", {.es = "Oro libre", .pt = "Ouro livre", .ko = "무료 골드"}},
    {"Gem", {.es = "Diamantes libres", .pt = "Diamantes livres", .ko = "무료 다이아몬드"}},
    {"Pith", {.es = "Eventos", .pt = "Eventos", .ko = "이벤트"}},
}};

// Has English, unlike the signs: the tour writes it to a caption with `text()` and clears that
// caption afterwards, so no English from the scene is left there to fall back on.
const Translated greeting{
    .en = "Hello, welcome to the 3D menu!",
    .es = "Hola, Bienvenidos al menú 3D!",
    .pt = "Olá, bem vindo ao menu 3D!",
    .ko = "안녕하세요, 3d 메뉴에 오신 것을 환영 합니다!",
};

// Replaces the greeting four seconds after it appears.
const Translated walkHint{
    .en = "Walk around to explore the different options.",
    .es = "Camine por los alrededores para explorar las diferentes opciones.",
    .pt = "Caminhe por aí para explorar as diferentes opções.",
    .ko = "주위에 다른 옵션을 탐험 산책.",
};

// Written each time the event panel opens. The pieces of a string are joined as they stand, so the
// space after "completamente" is what keeps it apart from "disponible".
const Translated eventNotice{
    .es =
        "¡ Pruebe nuevos eventos en este modo! (Observe por favor: este modo en no completamente "
        "disponible para todos los usuarios, acontecimientos completos que vienen pronto)",
    .pt =
        "Experimente novos eventos neste modo! (por favor note: este modo não está totalmente "
        "disponível para todos os usuários, eventos completos em breve)",
    .ko =
        "이 모드에서 새로운 이벤트를 사용해보십시오! (주의 사항:이 모드는 모든 사용자에 게 완전히 "
        "사용할 수 없습니다, 전체 이벤트가 곧 올)",
    .zh = "试用此模式中的新事件!(请注意: 此模式在不完全可用的所有用户, 完整的事件即将到来)",
    .th = "ลองเหตุการณ์ใหม่ในโหมดนี้! (โปรดทราบ: โหมดนี้ในไม่พร้อมใช้งานสำหรับผู้ใช้ทุกคน, เหตุการณ์เต็มที่เร็วๆนี้)",
};

// For `battleTxt`. The last break in the Japanese falls inside a word, which is why no space
// stands there; adding one would show.
const Translated battleBlurb{
    .es =
        "Lucha contra muchos jugadores diferentes en todo el mundo. Ganar experiencia por vandrel, "
        "ganar puntos de rango, ganar oro y diamantes de la batalla e incluso conocer a nuevos "
        "amigos en este modo de batalla multijugador!",
    .pt =
        "Batalha muitos jogadores diferentes em todo o mundo. Ganhe experiência por vandrel, ganhe "
        "pontos Rank, ganhe ouro e diamantes da batalha e até mesmo conhecer novos amigos neste "
        "modo de batalha multiplayer!",
    .ko =
        "세계에 걸쳐 많은 다른 플레이어를 전투. vandrel, 게인 순위 포인트 당 경험을 얻을, 전투에서 "
        "금과 다이아몬드를 적립 하 고 심지어이 멀티 플레이어 배틀 모드에서 새로운 친구 들을만 나!",
    .ja =
        "世界中の多くの異なったプレーヤーを戦いなさい。vandrel "
        "あたりのゲインの経験、ランクポイントを獲得、戦いから金とダイヤモンドを獲得し、さらにこのマ"
        "ルチプレイヤーバトルモードで新しい友達を満たす!",
};

const Translated worldBlurb{
    .es =
        "Elija su propio vandrel y vagar al instante en un mundo de estilo bloque magnífico con "
        "muchos otros jugadores en línea de forma gratuita!",
    .pt =
        "Escolha o seu próprio vandrel e vaguear instantaneamente em um magnífico bloco de estilo "
        "do mundo com muitos outros jogadores online de graça!",
    .ko =
        "자신의 vandrel을 선택 하 고 즉시 멋진 블록 스타일의 세계에서 무료로 많은 다른 온라인 "
        "플레이어와 로밍!",
    .ja =
        "あなた自身の vandrel "
        "を選び、自由のための他の多くのオンラインプレーヤーが付いている壮大なブロック様式の世界です"
        "ぐに歩き回る!",
};

// The label of "BattleButton"; the longer `battleBlurb` has a text of its own.
const Translated battle{
    .es = "Batalla",
    .pt = "Batalha",
    .ko = "전투",
    .ja = "戦い",
};

const Translated world{
    .es = "Mundo",
    .pt = "Mundo",
    .ko = "세계",
    .ja = "世界",
};

// Goes to "Newgame" on the story panel, while the short `newGame` goes to "New".
const Translated newGameBlurb{
    .es = "Comienza una nueva aventura. Escoge tu primer vandrel.",
    .pt = "Começar uma nova aventura. Escolha o seu primeiro vandrel.",
    .ko = "아주 새로운 모험을 시작 합니다.첫 번째 vandrel을 선택 합니다.",
    .ja = "新しい冒険を開始します。最初の vandrel を選択します。",
};

const Translated continueBlurb{
    .es =
        "Continúa tu aventura como entrenador de vandrel. Atrapa a nuevos vandrel, lucha contra "
        "muchos entrenadores diferentes, encontrar y recoger oro y diamantes y ganar experiencia!",
    .pt =
        "Continue sua aventura como um treinador vandrel. Catch vandrel novo, batalha muitos "
        "treinadores diferentes, encontrar e coletar ouro e diamantes e ganhar experiência!",
    .ko =
        "vandrel 트레이너로 모험을 계속 합니다. 새로운 vandrel, 전투 다양 한 트레이너를 잡아, 찾기 "
        "및 골드 &amp; 다이아몬드를 수집 하 고 경험을 적립하실 수 있습니다!",
    .ja =
        "vandrel トレーナーとしてあなたの冒険を続行します。新しい vandrel "
        "をキャッチ、多くの異なるトレーナーを戦い、見つけて、ゴールド & "
        "ダイヤモンドを収集し、経験を獲得!",
};

const Translated newGame{
    .es = "Nuevo juego",
    .pt = "Novo jogo",
    .ko = "새로운 게임",
    .ja = "新しいゲーム",
};

// Goes to "Cont"; the object "Continue" takes `continueBlurb` instead.
const Translated continueGame{
    .es = "Continuar",
    .pt = "Continuar",
    .ko = "계속",
    .ja = "続行",
};

}  // namespace tessaroon::menuTexts
