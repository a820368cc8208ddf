/*
 * Holds the tutorial's spoken lines in four languages and hands them out by number. The table's
 * order is the numbering the tutorial's steps rely on, so inserting or moving an entry shifts
 * every number after it. The language is picked when a line is asked for, and the player's name is
 * put in at the same moment, so neither is stored here.
 */
#include "story/TutorialLines.h"

#include <fmt/core.h>

#include <utility>

#include "core/Translated.h"

namespace tessaroon {

namespace {

/// "{}" stands for the player's name.
constexpr Translated lines[] = {
    {.en = "Professor : ...we have two more students who haven't chose a vandrel yet.",
     .es = "Profesor:... tenemos dos estudiantes más que aún no han elegido un vandrel.",
     .pt = "Professor:... temos mais dois alunos que ainda não escolheram um vandrel.",
     .ko = "교수: 우리는 아직 vandrel을 선택 하지 않은 두 개 더 많은 학생 들이 있다."},
    {.en = "Professor : Hey {}! It's your turn to choose from the remaining vandrel!",
     .es = "Profesor: ¡ Hey {}! Es su turno de elegir entre los vandrel restantes!",
     .pt = "Ei, {}! É a sua vez de escolher entre os restantes vandrel!",
     .ko = "교수:이 봐, {} 그것은 당신의 차례가 남아 있는 vandrel에서 선택할 수 있어!"},
    {.en = "Professor : Alright, now pick your vandrel!",
     .es = "Profesor: ¡ bien, ahora escoja su vandrel!",
     .pt = "Tudo bem, agora escolha o seu vandrel!",
     .ko = "교수: 좋아, 이제 당신의 vandrel를 선택 하십시오!"},
    {.en = "Professor : Ok, now take a seat..",
     .es = "Profesor: OK, ahora tome asiento..",
     .pt = "Ok, agora sente-se...",
     .ko = "교수: 좋아, 이제 자리를 차지할."},
    {.en = "Professor : And lastly, Brenlow, it's your turn to choose your vandrel!",
     .es = "Profesor: y por último, Brenlow, es su turno de elegir su vandrel!",
     .pt = "E por último, Brenlow, é a sua vez de escolher o seu vandrel!",
     .ko = "교수: 그리고 마지막으로, 브렌로, 그것은 당신의 차례가 vandrel을 선택 하는 거 야!"},
    {.en = "Brenlow : Alright...",
     .es = "Brenlow: bien...",
     .pt = "Tudo bem...",
     .ko = "브렌로: 좋아 ..."},
    {.en = "Professor : Looks like we are finished here!",
     .es = "Profesor: parece que hemos terminado aquí!",
     .pt = "Parece que terminamos aqui!",
     .ko = "교수: 우리가 여기 완료 되는 것 같은 데!"},
    {.en = "Professor : Now that everyone has their vandrel, are you all ready for your own "
           "adventure?",
     .es = "Profesor: ahora que todo el mundo tiene su vandrel, ¿están todos listos para su propia "
           "aventura?",
     .pt = "Agora que todo mundo tem sua vandrel, você está pronto para sua própria aventura?",
     .ko = "교수: 이제 모두가 자신의 vandrel을가지고, 당신은 자신의 모험에 대 한 모든 준비가 "
           "되셨나요?"},
    {.en = "Class : Yeah!", .es = "Clase: ¡ sí!", .pt = "Classe: Sim!", .ko = "클래스: 예!"},
    {.en = "Professor : Well then! With that being said, class is dimissed!",
     .es = "Profesor: bueno, entonces! ¡ con eso dicho, la clase es despedida!",
     .pt = "Bem, então! Com isso dito, a classe é dispensada!",
     .ko = "교수: 그럼! 와 함께, 클래스 di놓쳐 있다 되 고!"},
    {.en = "Brenlow : Hmm, i see that you've chosen a vandrel...",
     .es = "Brenlow: Hmm, veo que has escogido un vandrel...",
     .pt = "Hmm, eu vejo que você escolheu um vandrel...",
     .ko = "브렌로: 흠, 난 당신이 선택한 vandrel을 참조 하십시오 ..."},
    {.en = "Brenlow : Let's battle hehe...",
     .es = "Brenlow: vamos a la batalla jeje...",
     .pt = "Brenlow: Vamos batalha hehe...",
     .ko = "브렌로: 하자 배틀 hehe ..."},
    {.en = "Brenlow : Alright, you won this time... ",
     .es = "Brenlow: muy bien, has ganado esta vez...",
     .pt = "Tudo bem, você ganhou desta vez...",
     .ko = "브렌로: 좋아,이 시간을 원 ..."},
};

}  // namespace

// Returns a new string on each call, so the caller may keep or change it without touching the
// table.
std::optional<std::string> tutorialLine(int number, std::string_view playerName) {
    // Numbers count from 1 while the table counts from 0: 1 gives entry 0 and 13 gives entry 12,
    // while 0 and 14 give nothing. cmp_greater compares the signed number with the unsigned size
    // by value, without converting a negative one into a huge one.
    if (number < 1 || std::cmp_greater(number, std::size(lines))) return std::nullopt;
    return fmt::format(fmt::runtime(lines[number - 1].text()), playerName);
}

}  // namespace tessaroon
